#pragma once

#include "design/antenna.h"
#include "tolerance/tolerance_engine.h"

#include <QElapsedTimer>
#include <QWidget>

class ToleranceForm;
class ToleranceView;
struct Session;

// "Tolerance": how exactly the document's antenna must be built. A thin
// layer over ToleranceEngine, which runs the solver in private folders of
// its own, so the main window stays usable. The antenna comes in through
// set_antenna (the document's antennaChanged); the session gives the solver
// settings and, when the commands evaluate as installed, the installation.
// A result shown for another antenna than the document's now is greyed.
class ToleranceWindow : public QWidget {
    Q_OBJECT
public:
    ToleranceWindow(const Session& session, const Antenna& antenna, QWidget* parent = nullptr);

    // Reads the inputs and starts the study; problems are shown and nothing runs.
    void start_study();
    void cancel_study();

    ToleranceEngine& engine() { return engine_; }
    // The antenna as the study takes it, from the session as it is now.
    Antenna antenna_choice() const;
    // The study shown, while it is of the antenna as the study takes it now.
    std::optional<ToleranceResult> current_study() const;

    // Where the exports are written: the file dialog's answer, or a test's.
    std::function<QString(const QString& title, const QString& proposed, const QString& filter)> choose_file;

public slots:
    void set_antenna(const Antenna& antenna);

signals:
    void studyFinished(const ToleranceOutcome& outcome);
    // The study of the design now came or went (for the build sheet).
    void currentStudyChanged(const std::optional<ToleranceResult>& study);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void study_ended();
    void export_result(bool png);
    void show_standing();

    const Session& session_;
    Antenna antenna_;
    ToleranceEngine engine_;
    QElapsedTimer clock_;
    ToleranceForm* form_;
    ToleranceView* view_;
    bool showing_result_ = false;
    QString export_folder_;
};
