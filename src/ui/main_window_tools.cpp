// The tool windows the main window opens, each one at a time, following the
// document's design, and the design they hand back.
#include "ui/main_window.h"

#include "model/current_feed.h"
#include "model/design_boxes.h"
#include "model/results_note.h"
#include "ui/failure_box.h"
#include "ui/installation_settings.h"

// A QPointer turns null when its window is destroyed, so this test covers both the first use and a
// window that has since gone. The connections are made only in the creating branch. Making them on
// each call would connect the same window twice, and every change would then reach it twice.
void MainWindow::show_build_sheet()
{
    if (!build_sheet_) {
        // The signals connected below carry later changes only, so the sheet gets the present
        // design, feed, results state and antenna here.
        const SheetModel model{design(), current_feed(session_), results_of_earlier_model(session_),
                               results_installation(session_), document_.antenna()};
        build_sheet_ = new BuildSheetWindow(session_, model, this);
        connect(this, &MainWindow::designChanged, build_sheet_, &BuildSheetWindow::set_design);
        connect(&document_, &Document::antennaChanged, build_sheet_, &BuildSheetWindow::set_antenna);
        // With the sheet as context object, Qt drops this connection when the sheet is destroyed,
        // so the lambda is not called with a null build_sheet_.
        connect(&document_, &Document::figuresChanged, build_sheet_, [this](const ShownFigures& figures) {
            build_sheet_->set_feed(figures.feed, figures.of_earlier_model, figures.computed_for);
        });
        link_tolerance_to_sheet();
    }
    // For a window already visible, show() changes nothing: raise() lifts it above its siblings
    // and activateWindow() asks for the keyboard focus.
    build_sheet_->show();
    build_sheet_->raise();
    build_sheet_->activateWindow();
}

AnalysisWindow* MainWindow::show_analysis()
{
    if (!analysis_) {
        analysis_ = new AnalysisWindow(session_, design(), this);
        connect(this, &MainWindow::designChanged, analysis_, &AnalysisWindow::set_design);
        connect(&document_, &Document::antennaChanged, analysis_, &AnalysisWindow::set_antenna);
        // The constructor takes only the QuadDesign, and antennaChanged reports nothing until the
        // next change, so the current antenna is handed over once by hand.
        analysis_->set_antenna(document_.antenna());
    }
    analysis_->show();
    analysis_->raise();
    analysis_->activateWindow();
    return analysis_;
}

BandDesignWindow* MainWindow::show_band_design()
{
    if (!band_design_) {
        band_design_ = new BandDesignWindow(session_, design(), this);
        connect(this, &MainWindow::designChanged, band_design_, &BandDesignWindow::set_design);
        connect(this, &MainWindow::asInstalledChanged, band_design_, &BandDesignWindow::settings_changed);
        connect(band_design_, &BandDesignWindow::applyRequested, this, &MainWindow::apply_design);
    }
    band_design_->show();
    band_design_->raise();
    band_design_->activateWindow();
    return band_design_;
}

NestDesignWindow* MainWindow::show_nest_design()
{
    if (!nest_design_) {
        nest_design_ = new NestDesignWindow(session_, design(), this);
        connect(this, &MainWindow::designChanged, nest_design_, &NestDesignWindow::set_design);
        connect(this, &MainWindow::asInstalledChanged, nest_design_, &NestDesignWindow::settings_changed);
        // This window hands back an Antenna with all its bands, not a single QuadDesign, so it
        // goes straight to apply_antenna and skips the conversion in apply_design.
        connect(nest_design_, &NestDesignWindow::applyRequested, this, &MainWindow::apply_antenna);
    }
    nest_design_->show();
    nest_design_->raise();
    nest_design_->activateWindow();
    return nest_design_;
}

ToleranceWindow* MainWindow::show_tolerance()
{
    if (!tolerance_) {
        tolerance_ = new ToleranceWindow(session_, document_.antenna(), this);
        connect(&document_, &Document::antennaChanged, tolerance_, &ToleranceWindow::set_antenna);
        // "Optimize as installed" decides whether the study stands over the ground.
        connect(this, &MainWindow::asInstalledChanged, tolerance_,
                [this] { tolerance_->set_antenna(document_.antenna()); });
        link_tolerance_to_sheet();
    }
    tolerance_->show();
    tolerance_->raise();
    tolerance_->activateWindow();
    return tolerance_;
}

// Both creating branches call this, so whichever window comes second makes the link. The call made
// for the first one returns early. If one window is destroyed and built again, its old connection
// went with it and this makes the new one.
void MainWindow::link_tolerance_to_sheet()
{
    // The sheet says how exactly to build while the study is of its design.
    if (!build_sheet_ || !tolerance_)
        return;
    connect(tolerance_, &ToleranceWindow::currentStudyChanged, build_sheet_, &BuildSheetWindow::set_tolerance);
    // The signal tells of later studies only. A study already there when the sheet opens has to be
    // passed now.
    build_sheet_->set_tolerance(tolerance_->current_study());
}

void MainWindow::apply_design(const QuadDesign& design)
{
    // A command reads and writes the boxes while it runs.
    if (runner_.busy()) {
        show_failure_box(this,
                         QStringLiteral("The design was not applied: a command is running in the main window. "
                                        "Apply it when the command has ended."));
        return;
    }
    apply_antenna(antenna_of(design));
}

void MainWindow::apply_antenna(const Antenna& antenna)
{
    if (runner_.busy()) {
        show_failure_box(this,
                         QStringLiteral("The design was not applied: a command is running in the main window. "
                                        "Apply it when the command has ended."));
        return;
    }
    // The installation that came with the antenna is replaced by the session's. A design evaluated
    // without an installation therefore still enters the document over the one the session holds.
    Antenna applied = antenna;
    applied.installation = session_.installed.installation;
    document_.set_antenna(applied);
    // The boxes show the document's band in their text form, and what they
    // hold is then the document's (their on_changed hands each value on).
    if (const std::optional<QuadDesign> shown = document_.shown_design())
        set_design_boxes(boxes_, *shown);
}

void MainWindow::show_about()
{
    if (!about_)
        about_ = new AboutWindow(this, solver_status_line(session_.solver));
    about_->show();
    about_->raise();
    about_->activateWindow();
}
