#pragma once

#include "analysis/build_sheet.h"
#include "analysis/build_sheet_text.h"
#include "base/failure.h"
#include "cli/batch_options.h"

#include <QByteArray>
#include <optional>

// The build sheet as the command line draws it up: the same model, choices
// and sections as the build sheet window shows.
struct SheetReport {
    SheetModel model;
    SheetOptions options;
    LengthUnits units = LengthUnits::Metres;
    BuildSheet sheet;
    QList<SheetSection> sections;
};

struct SheetRunOutcome {
    std::optional<SheetReport> report;
    std::optional<Failure> failure; // the sentence of what failed; the sheet's problems when its inputs are unusable
};

// Builds the model as every command does, solves it once as Run once does
// (in the working folder: the sheet's feed figures are that run's), and
// draws up the sheet with the choices given (--allowance, --overhang, --zq,
// --cable-vf, --wire-vf; the window's defaults otherwise) in --units.
SheetRunOutcome run_sheet_request(const CommandRequest& request);

// The sheet as the window copies it, as one JSON object (the sections as
// shown, and the lengths in metres), or as the window's PDF. The PDF is
// drawn without a display; the sentence of a failure is returned.
QByteArray format_sheet_text(const SheetReport& report);
QByteArray format_sheet_json(const SheetReport& report);
std::optional<Failure> write_sheet_pdf(const SheetReport& report, const QString& path);
