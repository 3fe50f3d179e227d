#pragma once

#include "ui/window_commands.h"

#include <QString>
#include <functional>

struct Session;

// Runs one command at a time to its end. Meanwhile the windows repaint (the
// solver wait runs the event loop) but user input is dropped. A command that
// throws stops there; its message is shown once it has ended.
class CommandRunner {
public:
    explicit CommandRunner(Session& session);

    // False when another command is still running (the new one is not run).
    // The progress line names the command by its control's caption.
    bool run(const Command& command, const QString& name = QString());
    bool busy() const { return busy_; }

    // Runs a dialog of the running command with the progress line empty, and
    // puts the line back once the dialog is gone.
    QString without_progress(const std::function<QString()>& dialog);

    // Seams the window fills in and tests replace.
    std::function<void(const QString&)> show_failure; // after a failed command
    std::function<void(const QString&)> show_status;  // progress; empty text when done

private:
    void report(const QString& text);

    Session& session_;
    bool busy_ = false;
    QString progress_; // what the progress line shows, outside dialogs
};
