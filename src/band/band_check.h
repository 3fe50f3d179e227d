#pragma once

// The checks of a band design's input, the search's box among them (the
// largest loops it may try must clear the ground), and its reading from the
// texts typed in the design window.
#include "band/band_input.h"

#include <QList>

// Every problem with the input, one sentence each; none means it can run.
QList<BandProblem> check_band_input(const BandInput& input);

// The numbers of the input as typed in the design window's boxes.
struct BandTexts {
    QString low, high, points, z0, zq, swr_limit, min_fb;
};

// Reads the texts whole as numbers (dot decimals) into the input, whose
// choices (feed, goal, role, radius, installation) are already set, then
// checks it. A text that is not a number (or, for the points, not a whole
// number) is a problem of its own field, and that field has no other.
QList<BandProblem> read_band_texts(const BandTexts& texts, BandInput& input);
