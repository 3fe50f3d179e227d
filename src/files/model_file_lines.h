#pragma once

#include <QStringList>

struct ModelState;

// The seventeen lines of a model file: the deck's cards with the dimensions
// and the frequency to 0.1 mm and 0.1 kHz and the radius to 0.01 mm. The
// height sums are taken first, from the values as they stand; then l, lp, s,
// f, h and wire are rounded, and the model keeps them rounded. A value that
// is still what the last Open read keeps all its digits instead, and so do
// the corner heights of a loop whose half side and frequency are the file's:
// a file opened and saved again comes out byte for byte the same.
QStringList model_file_lines(ModelState& m);
