/*
 * Runs a tolerance study of the main window's antenna and keeps what is shown in step with that
 * antenna. The form's texts become a ToleranceInput for the engine, whose progress goes to the
 * form and whose outcome goes to the view when it ends. The result is not copied:
 * engine_.outcome() holds it, and showing_result_ says whether the view shows it. Whether it still
 * fits the antenna is worked out by comparison in current_study(), from which show_standing()
 * greys the view and tells listeners.
 */
#include "ui/tolerance_window.h"

#include "base/counted.h"
#include "base/number_forms.h"
#include "base/replace_file.h"
#include "model/session.h"
#include "tolerance/tolerance_csv.h"
#include "tolerance/tolerance_texts.h"
#include "ui/failure_box.h"
#include "ui/file_chooser.h"
#include "ui/sheet_units.h"
#include "ui/stale_mark.h"
#include "ui/tolerance_form.h"
#include "ui/tolerance_view.h"
#include "ui/tool_window.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

ToleranceWindow::ToleranceWindow(const Session& session, const Antenna& antenna, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      form_(new ToleranceForm(this)),
      view_(new ToleranceView(this))
{
    lay_out_tool_window(*this, "ToleranceWindow", QStringLiteral("Tolerance"), {form_, view_}, QSize(980, 700));
    choose_file = [this](const QString& title, const QString& proposed, const QString& filter) {
        return chosen_export_file(this, title, proposed, filter);
    };

    connect(form_, &ToleranceForm::run_requested, this, &ToleranceWindow::start_study);
    connect(form_, &ToleranceForm::cancel_requested, this, &ToleranceWindow::cancel_study);
    connect(view_, &ToleranceView::export_requested, this, &ToleranceWindow::export_result);
    connect(&engine_, &ToleranceEngine::progress, form_, [this](const ToleranceProgress& p) {
        form_->show_progress(
            p.runs > 0
                ? QStringLiteral("Evaluating %1: %2 of %3 solver runs…").arg(p.step).arg(p.finished_runs).arg(p.runs)
                : QStringLiteral("Evaluating %1…").arg(p.step));
    });
    connect(&engine_, &ToleranceEngine::finished, this, &ToleranceWindow::study_ended);

    // Brings the buttons into their idle state, with Run enabled and Cancel not.
    form_->set_running(false);
    form_->set_units(saved_sheet_units());
    set_antenna(antenna);
}

// Both start_study() and current_study() take the antenna from here, so a study is compared with
// the same form of the antenna it was started with. Without as_installed, a change to the
// installation alone does not make a study stale.
Antenna ToleranceWindow::antenna_choice() const
{
    Antenna antenna = antenna_;
    // As the commands: the installation counts when they evaluate as installed.
    if (!session_.installed.as_installed)
        antenna.installation = Installation();
    return antenna;
}

void ToleranceWindow::set_antenna(const Antenna& antenna)
{
    antenna_ = antenna;
    // An antenna without bands leaves the form's edges as they are.
    if (!antenna_.bands.isEmpty())
        form_->follow_frequency(antenna_.bands[0].frequency);
    show_standing();
}

// Compares whole antennas rather than noting that something changed: after an edit from A to B a
// study of A is no longer current, and going back to A makes it current again.
std::optional<ToleranceResult> ToleranceWindow::current_study() const
{
    if (!showing_result_ || engine_.running() || engine_.outcome().result.input.antenna != antenna_choice())
        return std::nullopt;
    return engine_.outcome().result;
}

void ToleranceWindow::show_standing()
{
    // Emitted on every call, also when the answer is the same as before, so receivers must cope
    // with repeats.
    emit currentStudyChanged(current_study());
    // A study shown for another antenna than the document's now is greyed, and says so.
    const bool stale = showing_result_ && !engine_.running() && !current_study();
    if (stale)
        form_->show_progress(QStringLiteral("The study below is of an earlier design of the main window. Run study "
                                            "works out the one there now."));
    mark_stale(view_, stale);
}

void ToleranceWindow::start_study()
{
    if (engine_.running())
        return;
    ToleranceInput input;
    input.antenna = antenna_choice();
    form_->set_choices(input);
    QStringList problems = read_tolerance_texts(form_->texts(), input);
    // The engine is asked only once the texts could be read, and may raise problems of its own.
    // Any problem ends the attempt before the view is touched, so an earlier result stays on show
    // and can still be exported.
    if (problems.isEmpty())
        problems = engine_.start(input, session_.solver);
    // Also called with an empty list, which hides the sentences of an earlier attempt.
    form_->show_problems(problems);
    if (!problems.isEmpty()) {
        form_->show_progress(QStringLiteral("Nothing was run: the input above needs correcting."), true);
        return;
    }
    clock_.start();
    view_->clear();
    // Stays false unless study_ended() sees Done, so after a failed or cancelled run there is
    // nothing to export and nothing to grey.
    showing_result_ = false;
    mark_stale(view_, false);
    form_->set_running(true);
    emit currentStudyChanged(std::nullopt);
}

void ToleranceWindow::cancel_study()
{
    // Only asks the engine to stop; the form goes back to idle in study_ended().
    engine_.cancel();
}

void ToleranceWindow::study_ended()
{
    form_->set_running(false);
    const ToleranceOutcome& outcome = engine_.outcome();
    switch (outcome.state) {
    case RunState::Done:
        view_->show_result(outcome.result, form_->units());
        showing_result_ = true;
        form_->show_progress(QStringLiteral("Done: %1 in %2, %3 s.")
                                 .arg(counted(outcome.result.builds, "build", "builds"),
                                      counted(outcome.result.solver_runs, "solver run", "solver runs"),
                                      QString::number(clock_.elapsed() / 1000.0, 'f', 1)));
        break;
    case RunState::Failed: form_->show_progress(sentence_of(outcome.failure), true); break;
    case RunState::Cancelled:
        form_->show_progress(QStringLiteral("Cancelled: every solver run of the study was ended."));
        break;
    }
    // Comes after the switch because it needs the new showing_result_, and so that its notice
    // about an earlier design replaces the "Done" line.
    show_standing(); // the design may have changed while it ran
    emit studyFinished(outcome);
}

void ToleranceWindow::export_result(bool png)
{
    const ToleranceOutcome& outcome = engine_.outcome();
    if (engine_.running() || !showing_result_)
        return;
    // Proposes the folder of the last export, or the session's folder the first time.
    const QString folder = export_folder_.isEmpty() ? session_.folder.path_of(QString()) : export_folder_;
    // A first band at 14.15 MHz gives "tolerance-14.15MHz.csv" or "tolerance-14.15MHz.png".
    const QString name = QStringLiteral("tolerance-%1MHz%2")
                             .arg(general_text(outcome.result.input.antenna.bands[0].frequency),
                                  png ? QStringLiteral(".png") : QStringLiteral(".csv"));
    const QString path = choose_file(
        png ? QStringLiteral("Export the study as PNG") : QStringLiteral("Export the study as CSV"),
        QDir(folder).filePath(name), png ? QStringLiteral("PNG picture (*.png)") : QStringLiteral("CSV file (*.csv)"));
    if (path.isEmpty())
        return;
    // Remembered before the writing, so the choice holds even if that fails.
    export_folder_ = QFileInfo(path).absolutePath();
    QByteArray bytes = tolerance_csv(outcome.result);
    if (png) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        view_->grab().save(&buffer, "PNG");
    }
    // The content is complete in memory before the file is touched. No bytes means the picture
    // could not be encoded, and then nothing is written.
    const std::optional<Failure> failure = bytes.isEmpty()
        ? Failure(QStringLiteral("The file %1 could not be written: the picture could not be made.")
                      .arg(QDir::toNativeSeparators(path)))
        : write_user_file(path, bytes);
    if (failure)
        show_failure_box(this, failure->sentence);
}

// During a study the units stay put, because study_ended() shows the result in the form's units,
// the ones the tolerances were typed in.
void ToleranceWindow::showEvent(QShowEvent* event)
{
    // The builder may have chosen other units on the build sheet since.
    if (!engine_.running())
        form_->set_units(saved_sheet_units());
    QWidget::showEvent(event);
}

void ToleranceWindow::closeEvent(QCloseEvent* event)
{
    // Nobody is left to look at a study that goes on.
    cancel_study();
    QWidget::closeEvent(event);
}
