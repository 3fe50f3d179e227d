#pragma once

#include "tolerance/tolerance_input.h"

#include <QString>
#include <QStringList>

// A study's numbers as typed in the tolerance window. Lengths in mm; an
// empty target F/B means the design's own lowest less 3 dB.
struct ToleranceTexts {
    QString low, high, points, z0, zq, swr;
    QString samples, seed, side_mm, position_mm, target_fb;
};

// Reads the texts whole as numbers (dot decimals) into the input, whose
// antenna and choices (feed, distribution) are already set, then checks it.
// A text that is not a number (or, for a count, not a whole number) is a
// problem of its own; the rest are the study's checks (tolerance_problems).
QStringList read_tolerance_texts(const ToleranceTexts& texts, ToleranceInput& input);
