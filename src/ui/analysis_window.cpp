/*
 * Runs the analysis of the main window's model and shows its result, with a loaded measurement and
 * trim advice beside it. An update reads the form, starts the engine and returns; analysis_ended
 * later takes the result over, draws it and starts the trim, whose end arrives in trim_ended. The
 * last good result stays in place through failed and cancelled runs, and exports, plots and trim
 * all work from it. Because the main window's model can change at any time, each change compares
 * the result with the current model and greys the plots when they differ.
 */
#include "ui/analysis_window.h"

#include "analysis/analysis_csv.h"
#include "analysis/fed_band.h"
#include "analysis/measurement_text.h"
#include "analysis/resonance.h"
#include "base/counted.h"
#include "base/number_forms.h"
#include "base/replace_file.h"
#include "model/session.h"
#include "ui/analysis_form.h"
#include "ui/analysis_plots.h"
#include "ui/failure_box.h"
#include "ui/file_chooser.h"
#include "ui/sheet_units.h"
#include "ui/stale_mark.h"
#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>

AnalysisWindow::AnalysisWindow(const Session& session, const QuadDesign& design, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      form_(new AnalysisForm(this)),
      plots_(new AnalysisPlots(this))
{
    lay_out_tool_window(*this, "AnalysisWindow", QStringLiteral("Sweep and Pattern"), {form_, plots_},
                        QSize(1280, 960));
    // The lambdas read result_ when an export asks for its bytes, not now, so the menu is made
    // once and still delivers the latest result.
    form_->set_export_menu(new AnalysisExportMenu(
        plots_->plots(), [this] { return sweep_csv(result_); }, [this] { return pattern_csv(result_); },
        [this] { return sweep_touchstone(result_); }, [this](const ExportRequest& request) { export_file(request); },
        this));

    connect(form_, &AnalysisForm::update_requested, this, &AnalysisWindow::update_analysis);
    connect(form_, &AnalysisForm::cancel_requested, this, &AnalysisWindow::cancel_analysis);
    connect(&engine_, &AnalysisEngine::progress, form_, &AnalysisForm::show_progress);
    connect(&engine_, &AnalysisEngine::finished, this, &AnalysisWindow::analysis_ended);
    connect(form_, &AnalysisForm::load_measured_requested, this, &AnalysisWindow::choose_measured);
    connect(form_, &AnalysisForm::band_chosen, this, &AnalysisWindow::show_whose_plots);
    connect(&trim_, &TrimEngine::finished, this, &AnalysisWindow::trim_ended);

    choose_export_file = export_file_dialog(this, QStringLiteral("Export"));
    choose_measured_file = [this](const FileDialogRequest& request) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Load Measurement"), dialog_start_path(request),
                                            qt_name_filters(request.filter));
    };
    show_failure = [this](const QString& message) { show_failure_box(this, message); };
    // Comes after the form and plots are made and connected, as it writes to both. set_running
    // then puts the form in its idle state with no result held.
    set_design(design);
    set_running(false);
}

void AnalysisWindow::set_design(const QuadDesign& design)
{
    // Kept even while a whole antenna is on show: set_antenna falls back on it when the document
    // returns to a two-element model.
    design_ = design;
    // While a whole antenna is analysed, a changed design replaces neither it nor the form's
    // header.
    if (!analysed_whole(antenna_)) {
        antenna_ = antenna_of(design);
        form_->show_design(design);
    }
    show_whose_plots();
}

void AnalysisWindow::set_antenna(const Antenna& antenna)
{
    // The order of this call and set_design does not matter to the header. If the design comes
    // first, it is stored and shown from here; if it comes second, antenna_ is no longer a whole
    // one and set_design shows it.
    antenna_ = antenna;
    if (analysed_whole(antenna))
        form_->show_antenna(antenna);
    else
        form_->show_design(design_);
    show_whose_plots();
}

bool AnalysisWindow::plots_of_another_model() const
{
    // Empty plots belong to no model, so they are not called stale.
    if (result_.sweep.isEmpty())
        return false;
    // A whole antenna is solved fed at one band, so the same antenna with another band chosen in
    // the form counts as another model.
    if (analysed_whole(antenna_))
        return result_.antenna != antenna_ || result_.band != form_->chosen_band();
    // A result of a whole antenna cannot be that of the two-element design; otherwise the two
    // designs are compared.
    return analysed_whole(result_.antenna) || !same_model(result_.model, design_);
}

void AnalysisWindow::show_whose_plots()
{
    // The header above names the main window's model; plots of another are greyed and say whose they are.
    const bool stale = plots_of_another_model();
    // With a whole antenna that is unchanged, the only thing left that can make the plots stale is
    // the chosen band, so the sentence names the band they were fed at.
    if (stale && result_.antenna == antenna_)
        form_->show_status(QStringLiteral("The plots are of the antenna fed at its %1 MHz band; Update analyses it "
                                          "fed at the band chosen.")
                               .arg(general_text(result_.model.frequency)));
    else if (stale)
        form_->show_status(
            QStringLiteral("The plots are of an earlier %1 (%2 MHz, %3); Update analyses the %1 above.")
                .arg(analysed_whole(result_.antenna) ? QStringLiteral("antenna") : QStringLiteral("model"),
                     general_text(result_.model.frequency), installation_summary(result_.model.installation)));
    else if (marked_stale(plots_) && !result_.sweep.isEmpty())
        form_->show_status(QStringLiteral("The plots are of the model above."));
    // Set last, because the branch above reads the earlier mark: the sentence that the plots match
    // again appears only on the change from stale to current. When they were current before, the
    // status line keeps what it says.
    mark_stale(plots_, stale);
}

void AnalysisWindow::closeEvent(QCloseEvent* event)
{
    // Nobody is left to look at a run that goes on.
    cancel_analysis();
    // Cleared before the cancel: trim_ended starts a new trim when it finds this set, and the
    // solver would run on after the window is closed.
    trim_again_ = false;
    trim_.cancel();
    QWidget::closeEvent(event);
}

void AnalysisWindow::update_analysis()
{
    if (engine_.running())
        return;
    AnalysisOptions options;
    const bool whole = analysed_whole(antenna_);
    // A whole antenna needs only the options read; the two-element path also takes the design into
    // the check.
    QList<InputProblem> problems =
        whole ? read_analysis_options(form_->texts(), options) : read_analysis_input(form_->texts(), design_, options);
    // The engine is started only on input that could be read, and it may raise problems of its
    // own. Both kinds end in the same list, and an empty list means that the run has begun.
    if (problems.isEmpty())
        problems = whole ? engine_.start(antenna_, form_->chosen_band(), options, session_.solver)
                         : engine_.start(design_, options, session_.solver);
    form_->show_problems(problems);
    if (!problems.isEmpty()) {
        // Leaving here, before the trim is cancelled, lets advice for the plots still on show
        // carry on.
        form_->show_status(QStringLiteral("Nothing was run: the input marked in red needs correcting."), true);
        return;
    }
    // The advice would be for the model that is being replaced.
    trim_again_ = false;
    // When this trim ends, trim_ended finds the engine running and says that the advice will be
    // worked out again after the sweep.
    trim_.cancel();
    clock_.start();
    form_->show_status(QStringLiteral("The solver is running on the sweep and the pattern…"));
    set_running(true);
}

// Only asks the engine to stop. The form and the status line are put right in analysis_ended,
// which handles the cancelled state.
void AnalysisWindow::cancel_analysis()
{
    engine_.cancel();
}

void AnalysisWindow::set_running(bool running)
{
    // The second argument tells the form whether a result is held, which stays true during and
    // after a failed rerun.
    form_->set_running(running, !result_.sweep.isEmpty());
}

void AnalysisWindow::analysis_ended()
{
    const AnalysisOutcome& outcome = engine_.outcome();
    switch (outcome.state) {
    case AnalysisOutcome::State::Done:
        // The one place where result_ is replaced; the other outcomes leave it matching the plots.
        result_ = outcome.result;
        plots_->show_result(result_, measured_);
        start_trim();
        form_->show_status(QStringLiteral("Done in %1 s.").arg(QString::number(clock_.elapsed() / 1000.0, 'f', 2)));
        // Unmarked before the check, so that show_whose_plots does not see a change from stale to
        // current and write over the "Done in" sentence. If the model did change during the run,
        // the check marks the plots again and says so.
        mark_stale(plots_, false);
        show_whose_plots(); // the model may have changed while the solver ran
        break;
    case AnalysisOutcome::State::Failed:
        // The last good plots stay, and the sentence says whose they are; the
        // trim advice for them was cancelled when the update started.
        form_->show_status(result_.sweep.isEmpty()
                               ? sentence_of(outcome.failure)
                               : sentence_of(outcome.failure) + QStringLiteral(" The plots show the previous result."),
                           true);
        start_trim();
        break;
    case AnalysisOutcome::State::Cancelled:
        form_->show_status(result_.sweep.isEmpty() ? QStringLiteral("Cancelled.")
                                                   : QStringLiteral("Cancelled; the plots show the previous result."));
        break;
    }
    // After the switch, since set_running looks at result_, which a successful run has just
    // filled.
    set_running(false);
}

void AnalysisWindow::export_file(const ExportRequest& export_request)
{
    if (result_.sweep.isEmpty() || engine_.running())
        return;
    FileDialogRequest request;
    // The stem "swr" at 14.15 MHz with ".png" proposes swr-14.15MHz.png.
    request.proposed_name = QStringLiteral("%1-%2MHz%3")
                                .arg(export_request.stem, general_text(result_.model.frequency), export_request.suffix);
    request.filter = export_request.suffix == QLatin1String(".csv") ? QStringLiteral("CSV file|*.csv|All Files|*.*")
        : export_request.suffix == QLatin1String(".s1p") ? QStringLiteral("Touchstone file|*.s1p|All Files|*.*")
                                                         : QStringLiteral("PNG picture|*.png|All Files|*.*");
    // Exports and measurements share one remembered folder; until one is used, the dialogs start
    // in the session's working folder.
    request.initial_folder = export_folder_.isEmpty() ? session_.folder.path_of(QString()) : export_folder_;
    const QString path = choose_export_file(request);
    if (path.isEmpty())
        return;
    export_folder_ = QFileInfo(path).absolutePath();
    // Made only once a path is chosen, so a dismissed dialog costs no drawing. Empty bytes count
    // as a failure and are not written, which leaves a file already at that path as it was.
    const QByteArray content = export_request.bytes();
    const std::optional<Failure> failure = content.isEmpty()
        ? Failure{QStringLiteral("The file %1 could not be written: there was nothing to write.").arg(path)}
        : write_user_file(path, content);
    if (failure)
        show_failure(failure->sentence);
}

void AnalysisWindow::choose_measured()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Touchstone one-port file|*.s1p|All Files|*.*");
    request.initial_folder = export_folder_.isEmpty() ? session_.folder.path_of(QString()) : export_folder_;
    const QString path = choose_measured_file(request);
    if (!path.isEmpty())
        load_measured(path);
}

void AnalysisWindow::load_measured(const QString& path)
{
    const TouchstoneReading reading = read_touchstone_file(path);
    // Leaves before any member is changed, so the earlier measurement, its name and the folder
    // stay together.
    if (!reading.problem.isEmpty()) {
        show_failure(reading.problem);
        return;
    }
    export_folder_ = QFileInfo(path).absolutePath();
    measured_ = reading.points;
    measured_name_ = QFileInfo(path).fileName();
    // The plots take measured points only along with a result, so before the first run the text
    // alone is shown.
    if (result_.sweep.isEmpty()) {
        show_measurement(QStringLiteral("Press Update to set the model beside it."));
        return;
    }
    plots_->show_result(result_, measured_);
    start_trim();
}

// Gives the advice for the current result and measurement, and is called whenever either of them
// or the sheet's units change. On each path that does not leave early it shows a line at once,
// which trim_ended later replaces.
void AnalysisWindow::start_trim()
{
    if (measured_.isEmpty() || result_.sweep.isEmpty())
        return;
    if (analysed_whole(result_.antenna)) {
        show_measurement(QStringLiteral("Trim: given for an antenna of two loops only."));
        return;
    }
    if (trim_.running()) {
        // Started again once the runs for the earlier advice have ended.
        trim_again_ = true;
        trim_.cancel();
        return;
    }
    // Remembered at the start, so changeEvent compares the sheet's units with those this advice is
    // given in.
    trim_units_ = saved_sheet_units();
    trim_.start(result_, measured_, trim_units_, session_.solver);
    show_measurement(QStringLiteral("Trim: the solver is running the model with other lengths of driven loop…"));
}

void AnalysisWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event comes on losing activation as well as on gaining it, hence isActiveWindow. With no
    // measurement loaded, start_trim returns at once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && saved_sheet_units() != trim_units_)
        start_trim();
}

void AnalysisWindow::trim_ended()
{
    // The flag is cleared before the restart, because start_trim may set it again. The advice of
    // the cancelled run is not shown.
    if (trim_again_) {
        trim_again_ = false;
        start_trim();
        return;
    }
    if (engine_.running())
        show_measurement(QStringLiteral("Trim: worked out again once the sweep has run."));
    else if (!measured_.isEmpty() && !result_.sweep.isEmpty())
        show_measurement(QStringLiteral("Trim: ") + trim_.advice().sentence);
}

void AnalysisWindow::show_measurement(const QString& trim_line)
{
    if (measured_.isEmpty() || trim_line.isEmpty()) {
        plots_->show_measurement({});
        return;
    }
    // The strings go in through one arg call, so a file name that happens to contain "%2" is not
    // taken for a placeholder.
    QStringList lines{QStringLiteral("Measured: %1, %2 from %3 to %4 MHz.")
                          .arg(measured_name_, counted(measured_.size(), "point", "points"),
                               general_text(measured_.first().frequency), general_text(measured_.last().frequency))};
    if (!result_.sweep.isEmpty()) {
        // Both sets of resonances are found with the Z0 of the result, so that measured and
        // modelled figures can be compared.
        const double z0 = result_.options.z0;
        lines << measurement_lines(find_resonances(measured_, z0), find_resonances(impedance_points(result_.sweep), z0),
                                   z0);
    }
    lines << trim_line;
    plots_->show_measurement(lines);
}
