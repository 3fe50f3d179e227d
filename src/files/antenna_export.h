#pragma once

#include "design/antenna.h"
#include "nec/deck_builder.h"

#include <QStringList>
#include <optional>

// Export of an antenna the two-element model cannot describe: several bands,
// or more than two loops. Its deck is the whole antenna's (nec/antenna_deck.h).

// Whether Export writes the antenna whole rather than as the boxes' model.
bool exported_whole(const Antenna& antenna);

// The whole antenna as installed, fed at its band `band`, the other bands'
// driven loops terminated in 50 ohms (as the analysis has them), at that
// band's design frequency or at the sweep's frequencies when one is given.
// The pattern cards are those of model_export_cards (files/export_file.h):
// the whole pattern in free space; over a ground the two directions along
// the boom at the take-off angle when one was found, else the vertical
// plane's upper half. Throws CommandError with the sentences of the
// antenna's problems, or when it has no such band.
QStringList antenna_export_cards(const Antenna& antenna, int band, std::optional<double> takeoff = std::nullopt,
                                 std::optional<FrequencySteps> sweep = std::nullopt);

// The antenna as the command line exports it after --open: the file's
// antenna with its boxes' band replaced by the boxes' model as they hold it
// (design/band_view.h), over the session's installation.
Antenna boxed_antenna(const Antenna& opened, const QuadDesign& boxes);
