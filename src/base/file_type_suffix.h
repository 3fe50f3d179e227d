#pragma once

#include <QString>

// The name of a file to be written as the user gave it, with its type's
// suffix added (".s1p") when the name has none, so that the window's file
// dialogs and the command line name the same file for the same words. A name
// that already names something other than a plain file (a device such as
// /dev/full, a pipe, a folder) stays as given, so that writing it is refused
// rather than done beside it.
QString with_type_suffix(const QString& path, const QString& suffix);
