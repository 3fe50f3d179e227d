#pragma once

#include "cli/batch_options.h"
#include "design/antenna.h"
#include "files/file_dialog.h"

#include <optional>

struct Session;

// Builds the model in the session's boxes from the options, in this order:
// --open, then --frequency and --radius, then --precalc (from that
// frequency), then --driven, --second and --spacing, each text going into its
// box as if typed there; lastly "Spacing WL" is brought up to date. The
// installation options go over what --open read, and --as-installed is set.
// Throws CommandError with the sentence of what failed (a working folder that
// does not exist, a model file that cannot be opened, Pre-calc at 0 MHz). The
// working directory stays the request's:
// opening a model file does not move it. Every command of the command line,
// whatever it runs afterwards, starts here. Returns the whole antenna --open
// read, its boxes' band (design/band_view.h) as the boxes hold it at the
// end, and the session's installation; nothing without --open.
std::optional<Antenna> set_up_model(Session& session, const CommandRequest& request);

// The window's file dialog, answered with the path given on the command line.
ChooseFile given_path(const QString& path);
