#pragma once

#include <QString>
#include <QStringView>
#include <vector>

struct Session;

// A command that works on the model: the button that starts it in the
// window, its caption there, its name on the command line and what it does.
struct ModelCommand {
    const char* control; // objectName of its button
    const char* caption; // the button's caption, also used to name it in progress
    const char* name;    // command-line name
    void (*run)(Session&);
    const char* tip; // what it does, as the button's tooltip says it
};

// Pre-calc, Run once and the seven optimising commands, in the window's order.
const std::vector<ModelCommand>& model_commands();

// The command of that command-line name, or nullptr.
const ModelCommand* find_model_command(QStringView name);
