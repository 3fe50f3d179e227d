#pragma once

#include <QString>
#include <functional>

class CommandRunner;
class QMainWindow;

// Puts the Cancel button of the window's running command into its status
// bar (shown while a command runs; Escape in the window does the same) and
// hands it to the runner, which tells through `show_ending` how a cancelled
// command left the boxes.
void add_command_cancel(QMainWindow* window, CommandRunner& runner,
                        const std::function<void(const QString&)>& show_ending);
