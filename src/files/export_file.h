#pragma once

#include "design/quad_design.h"
#include "files/file_dialog.h"

#include <QString>
#include <QStringList>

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

// The model as the boxes hold it, at its design frequency with the two
// directions along the boom: the cards of every evaluation. Throws
// CommandError when a dimension or the frequency is not a number above 0.
QStringList model_export_cards(const QuadDesign& design);

// "Export…": asks for a file in the working directory and writes the model
// in the boxes there. The working directory, the model file's name and the
// caption stay as they were: the export is not the model file. Nothing
// happens on Cancel; a failure throws CommandError.
void export_model(Session& session, const ChooseFile& choose);
