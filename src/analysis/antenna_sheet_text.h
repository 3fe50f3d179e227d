#pragma once

#include "analysis/build_sheet.h"
#include "analysis/build_sheet_text.h"
#include "analysis/length_format.h"
#include "design/antenna.h"

#include <QList>
#include <QString>

// The sheet of an antenna of several bands or loops as the builder reads it.

// "Build sheet: quad of 2 bands, 14.175 and 21.225 MHz", "Build sheet:
// 3-element quad for 14.175 MHz".
QString antenna_sheet_title(const Antenna& antenna);

// The model (its bands and loops), a section per band with one row per loop
// (its side, the wire to cut and its boom position), the spreaders, the
// boom, the wire and the feed of each band.
QList<SheetSection> antenna_sheet_sections(const Antenna& antenna, const SheetOptions& options, const BuildSheet& sheet,
                                           LengthUnits units);
