#pragma once

#include "design/antenna.h"
#include "design/quad_design.h"
#include "files/file_dialog.h"
#include "nec/deck_builder.h"

#include <QString>
#include <QStringList>
#include <optional>

struct Session;

// The second file format: a deck that other NEC-2 programs read (see
// nec/exchange_deck.h). Save File keeps the model file's own layout, which
// Open reads; this one is only written.
inline constexpr char kExportFilter[] = "NEC-2 deck for other programs (*.nec)|*.nec|All Files (*.*)|*.*|";

// The name an export dialog proposes: "model-14.15MHz.nec", "sweep-...".
QString export_file_name(const QString& what, double frequency);

// Writes the cards in the exchange layout as the file's whole new content
// (an old file is replaced only once the new one is whole). Throws
// CommandError with the sentence of what failed.
void write_exchange_file(const QString& path, const QStringList& cards);

// The model as installed (its ground, height and wire, as a model file
// carries them) at its design frequency, or at the sweep's frequencies when
// one is given, so that other programs draw its SWR and impedance over them.
// In free space the pattern card asks for the whole pattern; over a ground
// for the two directions along the boom at the take-off angle when a command
// found it (the deck it evaluated), else for the vertical plane through the
// boom above the ground, since along the horizon there is next to nothing.
// Throws CommandError when a dimension or the frequency is not a number
// above 0, or the installation cannot be modelled.
QStringList model_export_cards(const QuadDesign& design, std::optional<double> takeoff = std::nullopt,
                               std::optional<FrequencySteps> sweep = std::nullopt);

// "Export…": asks for a file in the working directory and writes the model
// in the boxes there, over the session's installation, at the sweep's
// frequencies when given (the analysis ran for this design frequency). The
// working directory, the model file's name and the caption stay as they
// were: the export is not the model file. Nothing happens on Cancel; a
// failure throws CommandError. An antenna of several bands or more than two
// loops (the document's, `whole`) is written whole, fed at its band `band`
// (files/antenna_export.h), the sweep's frequencies being of that band.
void export_model(Session& session, const ChooseFile& choose, std::optional<FrequencySteps> sweep = std::nullopt,
                  const std::optional<Antenna>& whole = std::nullopt, int band = 0);
