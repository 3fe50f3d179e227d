/*
 * Connects the form, the design engine and the result view, and keeps the result on show honest
 * about the settings it was made with. A run goes from the form's signal to start_design, then to
 * the engine, whose finished signal leads to design_ended and so to the view. Radius and
 * installation come from the main window and can change at any time; show_standing compares them
 * with those of the shown result. The flag showing_result_ guards that comparison and is set only
 * after a design that is done.
 */
#include "ui/nest_design_window.h"

#include "band/band_text.h"
#include "base/counted.h"
#include "base/number_forms.h"
#include "model/session.h"
#include "ui/nest_design_form.h"
#include "ui/nest_result_view.h"
#include "ui/stale_mark.h"
#include "ui/tool_window.h"

#include <QCloseEvent>

// The session is held by reference, so it must outlive the window, and its settings are read
// afresh at each use. The design is a copy that set_design replaces.
NestDesignWindow::NestDesignWindow(const Session& session, const QuadDesign& design, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      design_(design),
      form_(new NestDesignForm(this)),
      view_(new NestResultView(this))
{
    lay_out_tool_window(*this, "NestDesignWindow", QStringLiteral("Design for Bands"), {form_, view_}, QSize(900, 640));
    connect(form_, &NestDesignForm::design_requested, this, &NestDesignWindow::start_design);
    connect(form_, &NestDesignForm::cancel_requested, this, &NestDesignWindow::cancel_design);
    connect(view_, &NestResultView::apply_requested, this, &NestDesignWindow::apply_design);
    connect(&engine_, &NestDesignEngine::progress, form_, [this](const NestProgress& progress) {
        form_->show_progress(QStringLiteral("Designing %1: %2 so far.")
                                 .arg(progress.step, counted(progress.candidates, "candidate", "candidates")));
    });
    connect(&engine_, &NestDesignEngine::finished, this, &NestDesignWindow::design_ended);
    form_->set_running(false);
    show_installation();
}

// Only the radius of this design is used, in input_choices. The copy is taken even during a run,
// and design_ended then compares the finished result with it.
void NestDesignWindow::set_design(const QuadDesign& design)
{
    design_ = design;
    if (!engine_.running())
        show_standing();
}

void NestDesignWindow::settings_changed()
{
    // A running design keeps the sentence it was started under until it ends.
    if (!engine_.running())
        show_standing();
}

// Without a result on show there is nothing to compare, so only the installation sentence is
// renewed.
void NestDesignWindow::show_standing()
{
    show_installation();
    if (!showing_result_)
        return;
    const NestInput& shown = engine_.outcome().result.input;
    const NestInput now = input_choices();
    // Exact comparison of the radius works because the run's input took its value unchanged from
    // design_.radius. A result made with 0.001 m is stale as soon as the main window holds 0.0015
    // m.
    const bool stale = shown.radius != now.radius || shown.installation != now.installation;
    if (stale) {
        // band_installation_text takes a BandInput, so this one serves only to carry the
        // installation.
        BandInput words;
        words.installation = shown.installation;
        form_->show_progress(QStringLiteral("The design below was made with a wire radius of %1 m, %2. Design makes "
                                            "one with the main window's radius and installation now.")
                                 .arg(general_text(shown.radius), band_installation_text(words, true)));
    }
    mark_stale(view_, stale);
}

NestInput NestDesignWindow::input_choices() const
{
    // Without "as installed" the installation stays at NestInput's default. The bands, elements
    // and feeds are still missing here; start_design gets them from the form.
    NestInput input;
    input.radius = design_.radius;
    // As the commands: the installation counts when they evaluate as installed.
    if (session_.installed.as_installed)
        input.installation = session_.installed.installation;
    input.alone_budget = budget.alone;
    input.steps = budget.steps;
    return input;
}

void NestDesignWindow::show_installation()
{
    BandInput words;
    words.installation = input_choices().installation;
    form_->show_installation(QStringLiteral("Each design is evaluated %1.").arg(band_installation_text(words, false)));
}

void NestDesignWindow::start_design()
{
    if (engine_.running())
        return;
    show_installation();
    NestInput input = input_choices();
    QStringList problems = form_->read_input(input);
    // The engine can refuse an input too, and is asked only when the form's texts were read
    // without problems. Its list then takes the place of the empty one.
    if (problems.isEmpty())
        problems = engine_.start(input, session_.solver);
    form_->show_problems(problems);
    // Returning here leaves the earlier result on view, since the clearing below comes only once
    // the engine has accepted the input.
    if (!problems.isEmpty()) {
        form_->show_progress(QStringLiteral("Nothing was run: the input above needs correcting."), true);
        return;
    }
    clock_.start();
    view_->clear();
    // Cleared with the view, so a run that fails or is cancelled leaves no result for
    // show_standing to compare.
    showing_result_ = false;
    mark_stale(view_, false);
    form_->set_running(true);
    form_->show_progress(QStringLiteral("The solver is running on the first band's designs…"));
}

void NestDesignWindow::cancel_design()
{
    engine_.cancel();
}

void NestDesignWindow::apply_design()
{
    const NestDesignOutcome& outcome = engine_.outcome();
    // Apply works only on a finished design: a run in progress, a failure or a cancel leaves
    // nothing to hand over.
    if (engine_.running() || outcome.state != NestDesignOutcome::State::Done)
        return;
    emit applyRequested(outcome.result.design);
}

void NestDesignWindow::design_ended()
{
    form_->set_running(false);
    show_installation(); // the settings may have changed while it ran
    const NestDesignOutcome& outcome = engine_.outcome();
    const NestResult& r = outcome.result;
    switch (outcome.state) {
    case NestDesignOutcome::State::Done:
        view_->show_result(r);
        // Must be set before show_standing below, which otherwise returns without checking for
        // staleness.
        showing_result_ = true;
        form_->show_progress(QStringLiteral("Done: %1 in %2, %3 s.")
                                 .arg(counted(r.candidates, "candidate", "candidates"),
                                      counted(r.solver_runs, "solver run", "solver runs"),
                                      QString::number(clock_.elapsed() / 1000.0, 'f', 1)));
        // Comes after the "Done" line on purpose: if the radius or installation changed during the
        // run, the stale sentence has to replace it.
        show_standing(); // the main window may have changed while it ran
        break;
    case NestDesignOutcome::State::Failed: form_->show_progress(sentence_of(outcome.failure), true); break;
    case NestDesignOutcome::State::Cancelled:
        form_->show_progress(QStringLiteral("Cancelled: every solver run of the design was ended; nothing changed."));
        break;
    }
    // Sent for all three outcomes, and last, so a receiver finds the form unlocked and the view up
    // to date.
    emit designFinished(outcome);
}

void NestDesignWindow::showEvent(QShowEvent* event)
{
    // Brings the installation sentence and the stale mark up to date with the session before the
    // window appears.
    settings_changed();
    QWidget::showEvent(event);
}

void NestDesignWindow::closeEvent(QCloseEvent* event)
{
    // Nobody is left to look at a design that goes on.
    cancel_design();
    QWidget::closeEvent(event);
}
