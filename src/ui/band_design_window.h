#pragma once

#include "band/band_design_engine.h"
#include "design/quad_design.h"

#include <QElapsedTimer>
#include <QWidget>

class BandDesignForm;
class BandResultView;
struct Session;

// "Design for Band": searches the three lengths for the best worst point of
// a band, beside the model of the main window. A thin layer over
// BandDesignEngine, which runs the solver in a private folder of its own, so
// the main window's scratch files are untouched and it stays usable. The
// model before comes in through set_design (the main window's
// designChanged); the session gives the solver settings and, when the
// commands evaluate as installed, the installation. Apply asks, through
// applyRequested, for the design to go into the main window's boxes.
class BandDesignWindow : public QWidget {
    Q_OBJECT
public:
    BandDesignWindow(const Session& session, const QuadDesign& design, QWidget* parent = nullptr);

    // Checks the inputs and starts the search; a problem is shown next to its
    // field and nothing runs.
    void start_design();
    void cancel_design();
    // Asks for the design on show to go into the main window's boxes.
    void apply_design();

    BandDesignEngine& engine() { return engine_; }
    int budget = kBandBudget; // candidates at most, for each design
    // What the designs are evaluated as, from the session as it is now.
    BandInput input_choices() const;

public slots:
    void set_design(const QuadDesign& design);
    // "Optimize as installed" or the installation changed in the main window:
    // the line saying what the designs are evaluated as follows.
    void settings_changed();

signals:
    void applyRequested(const QuadDesign& design);
    void designFinished(const BandDesignOutcome& outcome);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void design_ended();
    void show_installation();
    // The band, the installation line and the mark on a design shown follow
    // the main window's model.
    void follow_main_window();
    // The installation sentence, and the grey mark on a design shown beside
    // another model or ground than the main window's now.
    void show_standing();

    const Session& session_;
    QuadDesign design_;
    BandDesignEngine engine_;
    QElapsedTimer clock_;
    BandDesignForm* form_;
    BandResultView* view_;
    bool showing_result_ = false;
};
