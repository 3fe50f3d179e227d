#include "ui/command_runner.h"

#include "base/command_error.h"
#include "evaluation/scratch_lock.h"
#include "evaluation/takeoff_run.h"
#include "model/session.h"
#include "ui/input_blocker.h"

namespace {

// A command as installed names the elevation it reads the gains at.
QString progress_text(const QString& name, const Session& session, int evaluations)
{
    const QString command = with_takeoff(name.isEmpty() ? QStringLiteral("Working") : name, session);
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

bool CommandRunner::run(const Command& command, const QString& name)
{
    if (busy_ || !command)
        return false;
    bool failed = false;
    QString failure;
    {
        busy_ = true;
        InputBlocker blocker;
        const int first = session_.evaluations;
        // Progress after every solver run; a hook set by someone else still runs.
        const std::function<void()> earlier_hook = session_.on_evaluated;
        session_.on_evaluated = [&] {
            report(progress_text(name, session_, session_.evaluations - first));
            if (earlier_hook)
                earlier_hook();
        };
        report(progress_text(name, session_, 0));
        try {
            command(session_);
        } catch (const CommandError& error) {
            failed = true;
            failure = error.message();
        } catch (const std::exception& error) {
            failed = true;
            failure = QString::fromLocal8Bit(error.what());
        } catch (...) {
            failed = true;
        }
        session_.on_evaluated = earlier_hook;
        release_scratch_folder(session_); // another copy may use the folder between commands
        report(failed ? QString() : session_.notes.join(u' '));
        busy_ = false;
    }
    if (failed && failure.isEmpty())
        failure = QStringLiteral("The command failed.");
    // Shown only after the input block is lifted, so the message box can be answered.
    if (failed && show_failure)
        show_failure(failure);
    return true;
}
