#pragma once

#include "base/failure.h"
#include "ui/input_blocker.h"
#include "ui/window_commands.h"

#include <QString>
#include <functional>

struct Session;

// Runs one command at a time to its end. Meanwhile the windows repaint (the
// solver wait runs the event loop) but user input is dropped, all but the
// command's Cancel. A command that throws stops there; its message is shown
// once it has ended.
class CommandRunner {
public:
    explicit CommandRunner(Session& session);

    // False when another command is still running (the new one is not run).
    // The progress line names the command by its control's caption.
    bool run(const Command& command, const QString& name = QString());
    bool busy() const { return busy_; }

    // Stops the running command: its solver run ends with its process group
    // (as on a stop signal, but only the command's own run), and the boxes
    // are left as its last finished solver run left them. False when no
    // command runs.
    bool cancel();

    // Runs a dialog of the running command with the progress line empty, and
    // puts the line back once the dialog is gone.
    QString without_progress(const std::function<QString()>& dialog);

    // Seams the window fills in and tests replace.
    std::function<void(const QString&)> show_failure; // after a failed command
    std::function<void(const QString&)> show_status;  // progress; empty text when done
    std::function<void(const QString&)> show_ending;  // how the last command ended, when cancelled; empty at a start
    std::function<void(bool)> show_cancel;            // the Cancel button, shown while a command runs
    // The input that cancels while everything else is dropped: Escape in the
    // window, a click on its Cancel button.
    CancelInput cancel_input;

private:
    void report(const QString& text);
    // Runs the command with the input block up: the exceptions of a command
    // stop here. Nothing when it ended well or was cancelled, else its failure.
    std::optional<Failure> run_blocked(const Command& command, const QString& name);

    Session& session_;
    bool busy_ = false;
    bool cancelled_ = false;
    QString progress_; // what the progress line shows, outside dialogs
};
