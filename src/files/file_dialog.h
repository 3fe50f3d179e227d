#pragma once

#include <QString>
#include <functional>

// What the window's file dialog is asked to show. The commands never open a
// dialog themselves: they are given one as a function, so they run (and are
// tested) without a window.
struct FileDialogRequest {
    QString proposed_name;  // file name shown at first; may carry its folder
    QString filter;         // "description|pattern|..." pairs, the first one selected
    QString initial_folder; // absolute
};

// Shows the dialog and returns the chosen file's full name, or empty text
// when the user cancelled.
using ChooseFile = std::function<QString(const FileDialogRequest&)>;

// The filter in Qt's form, e.g. "Nec Data Files (*.nec);;All Files (*)".
// "*.*" means every file in the pipe form; Qt's "*.*" would hide files
// without an extension, so it becomes "*".
QString qt_name_filters(const QString& pipe_filter);

// The path to hand to QFileDialog as its start: the proposed name in the
// initial folder, or the folder alone when nothing is proposed.
QString dialog_start_path(const FileDialogRequest& request);
