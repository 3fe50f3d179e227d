#include "ui/command_runner.h"

#include "model/command_error.h"
#include "model/session.h"
#include "nec/scratch_lock.h"
#include "ui/input_blocker.h"

namespace {

QString progress_text(int evaluations)
{
    return evaluations == 1 ? QStringLiteral("Working: 1 solver run")
                            : QStringLiteral("Working: %1 solver runs").arg(evaluations);
}

} // namespace

CommandRunner::CommandRunner(Session& session) : session_(session) {}

bool CommandRunner::run(const Command& command)
{
    if (busy_ || !command)
        return false;
    bool failed = false;
    QString failure;
    {
        busy_ = true;
        InputBlocker blocker;
        const int first = session_.evaluations;
        const auto report = [this](const QString& text) {
            if (show_status)
                show_status(text);
        };
        // Progress after every solver run; a hook set by someone else still runs.
        const std::function<void()> earlier_hook = session_.on_evaluated;
        session_.on_evaluated = [&] {
            report(progress_text(session_.evaluations - first));
            if (earlier_hook)
                earlier_hook();
        };
        report(progress_text(0));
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
        report(QString());
        busy_ = false;
    }
    if (failed && failure.isEmpty())
        failure = QStringLiteral("The command failed.");
    // Shown only after the input block is lifted, so the message box can be answered.
    if (failed && show_failure)
        show_failure(failure);
    return true;
}
