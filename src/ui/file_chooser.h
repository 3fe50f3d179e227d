#pragma once

#include <QString>
#include <functional>

class QWidget;

// What a command asks of the file dialog.
struct FileRequest {
    bool save = false;      // a save dialog, else an open dialog
    QString folder;         // the folder the dialog starts in
    QString proposed_name;  // file name proposed in a save dialog
    QString filter;         // e.g. "NEC files (*.nec)"
};

// Returns the chosen file's full name, or an empty text when the user
// cancelled. The window's chooser is a seam: tests replace it.
using FileChooser = std::function<QString(const FileRequest&)>;

// The platform's standard open and save dialogs.
FileChooser dialog_file_chooser(QWidget* parent);
