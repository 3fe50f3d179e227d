#pragma once

#include "design/antenna.h"
#include "files/file_dialog.h"

#include <QString>
#include <optional>

struct Session;

inline constexpr char kSaveFilter[] = "Nec Data Files (*.nec)|*.nec|All Files (*.*)|*.*|";
inline constexpr char kNewModelFile[] = "new.nec";

// "Save File": asks for a file (proposing necfilename, or "new.nec"), writes
// the model as a model file (rounded as model_file_lines says) with the
// session's installation: over a ground the loops are centred at its height,
// and its GE, GN and LD cards are in place. Once it is written the model
// keeps the values as written and the working directory moves to the file's
// folder. A height and radius that no evaluation has set yet are set from
// the frequency and the radius box first. Returns the new window caption, or
// nothing when the user cancelled. A value that is not a finite number, or
// an installation that cannot be modelled, throws CommandError before the
// dialog is shown; a file that cannot be written throws CommandError saying
// why, leaving the file, the model, necfilename and the working directory as
// they were.
//
// Given the whole antenna being worked on (the window's document), and it
// has several bands or more than two loops, the file is that antenna's
// instead, as files/antenna_file.h writes it; the boxes' model alone is
// written as above otherwise.
std::optional<QString> save_file(Session& session, const ChooseFile& choose,
                                 const std::optional<Antenna>& whole = std::nullopt);
