#pragma once

#include "files/file_dialog.h"

#include <QString>
#include <optional>

struct Session;

inline constexpr char kOpenFilter[] = "nec Data Files (*.nec)|*.nec|All Files (*.*)|*.*|";

// "Open File": asks for a file (proposing necfilename), moves the working
// directory to its folder, reads its lines and takes the dimensions, the
// frequency and the radius into the model and the boxes, and its
// installation (free space and lossless wire when it has no GN or LD card)
// into the session, then blanks the results. Returns the new window caption, or nothing when the user
// cancelled or the file could not be taken (unreadable, more than 100 lines,
// a value missing); those end quietly, keeping the values already set.
std::optional<QString> open_file(Session& session, const ChooseFile& choose);
