#pragma once

#include "design/antenna.h"
#include "files/file_dialog.h"
#include "nec/deck_builder.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct Session;

// What commands may reach of the window besides the session. The window owns
// one; tests replace its members.
struct WindowSeams {
    ChooseFile choose_open_file;                     // the open dialog
    ChooseFile choose_save_file;                     // the save dialog
    ChooseFile choose_export_file;                   // the dialog of File > Export
    std::function<void(const QString&)> set_caption; // the window's caption
    // The frequencies of the last sweep for this design frequency, if any
    // (of a whole antenna: the last sweep of it fed at the shown band):
    // File > Export carries them.
    std::function<std::optional<FrequencySteps>(double frequency)> analysed_sweep;
    // The whole antenna being worked on, which Save writes when it is more
    // than the boxes' two loops; none: the boxes' model alone.
    std::function<Antenna()> whole_antenna;
    // The whole antenna of a file Open went through with (its boxes are set).
    std::function<void(const Antenna&)> take_opened_antenna;
    // The band the boxes show, which Export of a whole antenna feeds.
    std::function<int()> shown_band;
};

using Command = std::function<void(Session&)>;

// A button or menu item, by objectName, and the command it runs. An empty
// command means the control does nothing yet.
struct ControlCommand {
    const char* control;
    Command run;
};

// Every command control of the main window and what it runs. The seams are
// the window's own and outlive the table.
std::vector<ControlCommand> window_commands(const WindowSeams& seams);
