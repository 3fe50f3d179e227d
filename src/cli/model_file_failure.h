#pragma once

#include <QString>

// The window ends Open and Save quietly when the file cannot be used; the
// command line names the cause. These look at the file again after the
// command failed, without changing it.

// "The model file ... could not be opened: <cause>."
QString open_failure(const QString& path);

// "The model file ... could not be saved: <cause>."
QString save_failure(const QString& path);
