#pragma once

#include "files/file_dialog.h"

#include <QString>
#include <optional>

struct Session;

inline constexpr char kSaveFilter[] = "Nec Data Files (*.nec)|*.nec|All Files (*.*)|*.*|";
inline constexpr char kNewModelFile[] = "new.nec";

// "Save File": asks for a file (proposing necfilename, or "new.nec"), moves
// the working directory to its folder, rounds the model and writes it as a
// model file, with the session's installation: over a ground the loops are
// centred at its height, and its GE, GN and LD cards are in place. A height
// and radius that no evaluation has set yet are set from the frequency and
// the radius box first. Returns the new window
// caption, or nothing when the user cancelled or the file could not be
// written; both end quietly, keeping what was done before. A value that is
// not a finite number, or an installation that cannot be modelled, throws
// CommandError before the dialog is shown.
std::optional<QString> save_file(Session& session, const ChooseFile& choose);
