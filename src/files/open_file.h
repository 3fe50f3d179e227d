#pragma once

#include "files/file_dialog.h"

#include <QString>
#include <optional>

struct Session;

inline constexpr char kOpenFilter[] = "nec Data Files (*.nec)|*.nec|All Files (*.*)|*.*|";

// "Open File": asks for a file (proposing necfilename), reads its lines and
// takes the dimensions, the frequency and the radius into the model and the
// boxes, and its installation (free space and lossless wire when it has no
// GN or LD card) into the session, blanks the results and moves the working
// directory to the file's folder. Returns the new window caption, or nothing
// when the user cancelled. Both the model file's comma layout and the
// blank-separated one of an export are read; a frequency card of several
// frequencies gives the middle one. A file that cannot be taken (missing,
// not a plain file, over 1 MiB or 100 lines, a value missing, a GN or LD card
// unread, a card the model cannot hold as written: see
// nec/unmodelled_cards.h) throws CommandError saying why, and changes
// nothing: no box, no value, no installation, neither necfilename nor the
// folder.
std::optional<QString> open_file(Session& session, const ChooseFile& choose);
