#include "ui/command_runner.h"

#include "base/step_failure.h"
#include "evaluation/scratch_lock.h"
#include "evaluation/takeoff_run.h"
#include "model/boxes_snapshot.h"
#include "model/session.h"
#include "nec/solver_process.h"
#include "ui/input_blocker.h"

namespace {

// A command as installed names the elevation it reads the gains at.
QString progress_text(const QString& name, const Session& session, int evaluations)
{
    const QString command = with_takeoff(name.isEmpty() ? QStringLiteral("Working") : name, session.installed);
    return evaluations == 1 ? QStringLiteral("%1: 1 solver run").arg(command)
                            : QStringLiteral("%1: %2 solver runs").arg(command).arg(evaluations);
}

} // namespace

CommandRunner::CommandRunner(Session& session) : session_(session) {}

void CommandRunner::report(const QString& text)
{
    progress_ = text;
    if (show_status)
        show_status(text);
}

QString CommandRunner::without_progress(const std::function<QString()>& dialog)
{
    if (!busy_)
        return dialog();
    const QString shown = progress_;
    report(QString());
    const QString answer = dialog();
    report(shown);
    return answer;
}

namespace {

// Thrown out of a command at the end of a finished solver run when Cancel
// came while no run was going.
struct Cancelled {};

QString cancelled_sentence(const QString& name, int evaluations)
{
    const QString command = name.isEmpty() ? QStringLiteral("The command") : name;
    if (evaluations == 0)
        return QStringLiteral("%1 was cancelled before any solver run finished: its solver was ended, and the "
                              "boxes are as they were before it.")
            .arg(command);
    return QStringLiteral("%1 was cancelled after %2: its running solver was ended, and the boxes show what the "
                          "last finished run left.")
        .arg(command,
             evaluations == 1 ? QStringLiteral("1 solver run") : QStringLiteral("%1 solver runs").arg(evaluations));
}

} // namespace

bool CommandRunner::cancel()
{
    if (!busy_)
        return false;
    cancelled_ = true;
    SolverProcess::cancel_waited(); // its own run only: the tool windows' runs go on
    return true;
}

bool CommandRunner::run(const Command& command, const QString& name)
{
    if (busy_ || !command)
        return false;
    busy_ = true;
    cancelled_ = false;
    if (show_ending)
        show_ending(QString());
    if (show_cancel)
        show_cancel(true);
    const std::optional<Failure> failure = run_blocked(command, name);
    if (show_cancel)
        show_cancel(false);
    busy_ = false;
    // Shown only after the input block is lifted, so the message box can be answered.
    if (failure && show_failure)
        show_failure(failure->sentence);
    return true;
}

std::optional<Failure> CommandRunner::run_blocked(const Command& command, const QString& name)
{
    std::optional<Failure> failure;
    CancelInput cancel_here = cancel_input;
    cancel_here.cancel = [this] { cancel(); };
    InputBlocker blocker(cancel_here);
    const int first = session_.runs.evaluations;
    BoxesSnapshot finished = take_snapshot(session_);
    // Progress after every solver run; a hook set by someone else still runs.
    const std::function<void()> earlier_hook = session_.runs.on_evaluated;
    session_.runs.on_evaluated = [&] {
        finished = take_snapshot(session_);
        report(progress_text(name, session_, session_.runs.evaluations - first));
        if (earlier_hook)
            earlier_hook();
        if (cancelled_)
            throw Cancelled();
    };
    report(progress_text(name, session_, 0));
    failure = step_failure([&] {
        try {
            command(session_);
        } catch (const Cancelled&) {
            // cut short by the user: no failure
        }
    });
    session_.runs.on_evaluated = earlier_hook;
    release_scratch_folder(session_.folder); // another copy may use the folder between commands
    // What the command noted (a search held at the ground, say) stays in the status bar.
    report(failure || cancelled_ ? QString() : session_.results.notes.join(u' '));
    if (cancelled_) {
        // A step cut short leaves what it had written half done: a new length beside old figures.
        restore_snapshot(session_, finished);
        if (show_ending)
            show_ending(cancelled_sentence(name, session_.runs.evaluations - first));
        return std::nullopt;
    }
    if (failure && failure->sentence.isEmpty())
        failure = Failure{QStringLiteral("The command failed.")};
    return failure;
}
