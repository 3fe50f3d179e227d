#pragma once

#include <QString>
#include <QStringView>
#include <vector>

struct Session;

// A command that works on the model: the button that starts it in the
// window, its caption there, and its name on the command line.
struct ModelCommand {
    const char* control; // objectName of its button
    const char* caption; // the button's caption, also used to name it in progress
    const char* name;    // command-line name
    void (*run)(Session&);
};

// Pre-calc, Run once and the seven optimising commands, in the window's order.
const std::vector<ModelCommand>& model_commands();

// The command of that command-line name, or nullptr.
const ModelCommand* find_model_command(QStringView name);
