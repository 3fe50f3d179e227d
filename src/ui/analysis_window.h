#pragma once

#include "analysis/analysis_engine.h"
#include "analysis/touchstone.h"
#include "analysis/trim_engine.h"
#include "design/quad_design.h"
#include "files/file_dialog.h"
#include "ui/analysis_export_menu.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

class AnalysisForm;
class AnalysisPlots;
struct Session;

// "Sweep and Pattern": the model of the main window across a band and its
// pattern at the design frequency, plotted. The design comes in through
// set_design (the main window's designChanged); the session gives only the
// solver settings and the working folder. The engine runs the solver in a
// folder of its own, so the main window's commands and scratch files are
// untouched and it stays usable.
class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    AnalysisWindow(const Session& session, const QuadDesign& design, QWidget* parent = nullptr);

    // Checks the inputs and starts the analysis of the design; a problem is
    // shown next to its field and nothing runs.
    void update_analysis();
    void cancel_analysis();

    // Reads a measured .s1p file and sets it beside the model, with the trim
    // it calls for; a file it cannot read is reported and changes nothing.
    void load_measured(const QString& path);

    AnalysisEngine& engine() { return engine_; }
    TrimEngine& trim_engine() { return trim_; }
    // The result on show; empty before the first successful run.
    const AnalysisResult& result() const { return result_; }

    // Seams the window fills in and tests replace.
    ChooseFile choose_export_file;                    // the save dialog for exports
    ChooseFile choose_measured_file;                  // the open dialog for a measurement
    std::function<void(const QString&)> show_failure; // an export that could not be written

public slots:
    void set_design(const QuadDesign& design);
    // The document's antenna: one of several bands or more than two loops is
    // analysed whole, fed at the band chosen (analysis/fed_band.h); the
    // two-element model is the design above.
    void set_antenna(const Antenna& antenna);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Back in this window after the build sheet's units were changed, the
    // trim advice is given again in them.
    void changeEvent(QEvent* event) override;

private:
    void analysis_ended();
    // Greys the plots while they are of another model than the main window's, saying so.
    void show_whose_plots();
    bool plots_of_another_model() const;
    void set_running(bool running);
    void export_file(const ExportRequest& request);
    void choose_measured();
    void start_trim();
    void trim_ended();
    void show_measurement(const QString& trim_line);

    const Session& session_;
    QuadDesign design_;
    Antenna antenna_; // the design's, unless the document holds more
    AnalysisEngine engine_;
    AnalysisResult result_;
    QElapsedTimer clock_;
    AnalysisForm* form_;
    AnalysisPlots* plots_;
    QString export_folder_;
    TrimEngine trim_;
    bool trim_again_ = false;                      // a trim was asked for while the last one was ending
    LengthUnits trim_units_ = LengthUnits::Metres; // the units of the advice shown
    QList<ImpedancePoint> measured_;
    QString measured_name_;
};
