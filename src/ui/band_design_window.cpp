/*
 * Runs one band search at a time for the model it was last given. start_design gathers the choices
 * and typed texts into a BandInput and hands it to the engine; the engine's progress signal writes
 * the progress line, and its finished signal leads to design_ended, which shows the outcome and
 * passes it on through designFinished. A model or setting that changes during a search does not
 * touch the form until design_ended catches up, so the sentences on show stay those of the running
 * search.
 */
#include "ui/band_design_window.h"

#include "band/band_check.h"
#include "band/band_text.h"
#include "base/counted.h"
#include "base/number_forms.h"
#include "model/session.h"
#include "ui/band_design_form.h"
#include "ui/band_result_view.h"
#include "ui/stale_mark.h"
#include "ui/tool_window.h"

#include <QCloseEvent>

BandDesignWindow::BandDesignWindow(const Session& session, const QuadDesign& design, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      form_(new BandDesignForm(this)),
      view_(new BandResultView(this))
{
    lay_out_tool_window(*this, "BandDesignWindow", QStringLiteral("Design for Band"), {form_, view_}, QSize(980, 720));

    connect(form_, &BandDesignForm::design_requested, this, &BandDesignWindow::start_design);
    connect(form_, &BandDesignForm::cancel_requested, this, &BandDesignWindow::cancel_design);
    connect(view_, &BandResultView::apply_requested, this, &BandDesignWindow::apply_design);
    connect(&engine_, &BandDesignEngine::progress, form_,
            [this](const BandProgress& progress) { form_->show_progress(band_progress_text(progress) + u'.'); });
    connect(&engine_, &BandDesignEngine::finished, this, &BandDesignWindow::design_ended);

    set_design(design);
    form_->select_band_holding(design.frequency);
    form_->set_running(false);
    show_installation();
}

void BandDesignWindow::set_design(const QuadDesign& design)
{
    design_ = design;
    if (!engine_.running()) // a search under way keeps its choices; the window follows when it ends
        follow_main_window();
}

void BandDesignWindow::settings_changed()
{
    // A running search keeps the sentence it was started under until it ends;
    // a band the user picked stays picked.
    if (!engine_.running())
        show_standing();
}

void BandDesignWindow::follow_main_window()
{
    form_->follow_frequency(design_.frequency);
    show_standing();
}

void BandDesignWindow::show_standing()
{
    show_installation();
    // A design shown beside another model or ground than the main window's now is greyed, and says so;
    // not once the main window holds the design itself.
    const BandDesignResult& shown = engine_.outcome().result;
    // The main window may hold either of two models without the mark: the one the search started
    // beside or, after Apply, the design itself. So the model counts as another only when it
    // differs from both. A changed installation greys the result in either case, and
    // showing_result_ leaves out an outcome that is not on view.
    const bool other_model = !same_dimensions(shown.before, design_) && !same_dimensions(shown.design, design_);
    const bool stale = showing_result_ && (other_model || shown.input.installation != input_choices().installation);
    if (stale)
        form_->show_progress(QStringLiteral("The design below was made beside an earlier model of the main window "
                                            "(%1 MHz, wire radius %2 m), %3. Design makes one beside the model "
                                            "there now.")
                                 .arg(general_text(shown.before.frequency), general_text(shown.before.radius),
                                      band_installation_text(shown.input, true)));
    mark_stale(view_, stale);
}

BandInput BandDesignWindow::input_choices() const
{
    BandInput input;
    // Holds what needs no typing; start_design adds the typed numbers through read_band_texts.
    // With as_installed off, the installation keeps its default value, whatever the session holds.
    input.radius = design_.radius;
    // As the commands: the installation counts when they evaluate as installed.
    if (session_.installed.as_installed)
        input.installation = session_.installed.installation;
    form_->set_choices(input);
    return input;
}

void BandDesignWindow::show_installation()
{
    form_->show_installation(
        QStringLiteral("Each design is evaluated %1.").arg(band_installation_text(input_choices(), false)));
}

void BandDesignWindow::start_design()
{
    if (engine_.running())
        return;
    show_installation();
    BandInput input = input_choices();
    QList<BandProblem> problems = read_band_texts(form_->texts(), input);
    // Two checks in turn: texts with problems never reach the engine, and start can still return
    // problems of its own. An empty list after both means the search has begun.
    if (problems.isEmpty())
        problems = engine_.start(input, design_, session_.solver, budget);
    form_->show_problems(problems);
    if (!problems.isEmpty()) {
        form_->show_progress(QStringLiteral("Nothing was run: the input marked in red needs correcting."), true);
        return;
    }
    // Reached only once the engine has accepted the input, so a refused one leaves the earlier
    // design on view.
    clock_.start();
    view_->clear();
    showing_result_ = false;
    mark_stale(view_, false);
    form_->set_running(true);
    form_->show_progress(input.installation.over_ground()
                             ? QStringLiteral("Finding the take-off angle of Pre-calc's design…")
                             : QStringLiteral("The solver is running on the first candidates…"));
}

void BandDesignWindow::cancel_design()
{
    // The buttons are left as they are; design_ended resets them when the engine reports the end.
    engine_.cancel();
}

void BandDesignWindow::apply_design()
{
    const BandDesignOutcome& outcome = engine_.outcome();
    // The design is taken from the engine, not from the view, so it must come from a search that
    // ended as Done, with no other now running.
    if (engine_.running() || outcome.state != BandDesignOutcome::State::Done)
        return;
    emit applyRequested(outcome.result.design);
}

void BandDesignWindow::design_ended()
{
    form_->set_running(false);
    show_installation(); // the settings may have changed while it ran
    const BandDesignOutcome& outcome = engine_.outcome();
    const BandDesignResult& r = outcome.result;
    switch (outcome.state) {
    case BandDesignOutcome::State::Done:
        view_->show_result(r);
        showing_result_ = true;
        // clock_ counts milliseconds from the accepted start: 12345 ms reads as 12.3 s.
        form_->show_progress(QStringLiteral("Done: %1 in %2, %3 s.")
                                 .arg(counted(r.candidates, "candidate", "candidates"),
                                      counted(r.solver_runs, "solver run", "solver runs"),
                                      QString::number(clock_.elapsed() / 1000.0, 'f', 1)));
        break;
    case BandDesignOutcome::State::Failed: form_->show_progress(sentence_of(outcome.failure), true); break;
    case BandDesignOutcome::State::Cancelled:
        form_->show_progress(QStringLiteral("Cancelled: every solver run of the design was ended; nothing changed."));
        break;
    }
    // Has to follow the switch: it depends on showing_result_, and its sentence about an earlier
    // model must replace the Done line, not be overwritten by it.
    follow_main_window(); // it may have changed while the search ran
    emit designFinished(outcome);
}

void BandDesignWindow::showEvent(QShowEvent* event)
{
    settings_changed();
    QWidget::showEvent(event);
}

void BandDesignWindow::closeEvent(QCloseEvent* event)
{
    // Nobody is left to look at a search that goes on.
    cancel_design();
    QWidget::closeEvent(event);
}
