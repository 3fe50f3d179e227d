#pragma once

#include "design/antenna.h"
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
//
// A file of several bands or more than two loops (files/antenna_file.h) is
// read whole: the boxes take the first band the main window can show
// (design/band_view.h) as the two-element model, with all its digits, and
// a file whose comment lines do not match its wires is refused with why
// (files/antenna_file_read.h), changing nothing.
std::optional<QString> open_file(Session& session, const ChooseFile& choose);

// What an Open that went through gives: the new caption and the whole
// antenna the file holds, over its installation (of a two-element file, the
// boxes' model as antenna_of makes it).
struct OpenedFile {
    QString caption;
    Antenna antenna;
};

// Open File as above, for a caller that keeps the whole antenna (the main
// window's document).
std::optional<OpenedFile> open_model_file(Session& session, const ChooseFile& choose);
