#pragma once

#include "analysis/length_format.h"
#include "tolerance/tolerance_input.h"

#include <QString>
#include <QStringList>

// A study's numbers as typed in the tolerance window. The tolerances are in
// mm, or in inches when the builder's units are feet and inches; an empty
// target F/B means the design's own lowest less 3 dB.
struct ToleranceTexts {
    QString low, high, points, z0, zq, swr;
    QString samples, seed, side, position, target_fb;
    LengthUnits units = LengthUnits::Metres;
};

// A tolerance in metres as the texts hold it (mm or inches), and back.
double tolerance_from_text_units(double value, LengthUnits units);
double tolerance_in_text_units(double metres, LengthUnits units);

// Reads the texts whole as numbers (dot decimals) into the input, whose
// antenna and choices (feed, distribution) are already set, then checks it.
// A text that is not a number (or, for a count, not a whole number) is a
// problem of its own; the rest are the study's checks (tolerance_problems).
QStringList read_tolerance_texts(const ToleranceTexts& texts, ToleranceInput& input);
