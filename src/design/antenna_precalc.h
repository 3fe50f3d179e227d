#pragma once

#include "design/antenna.h"

// The fewest and most elements of a band: a reflector and the driven loop,
// and up to three directors.
inline constexpr int kFewestElements = 2;
inline constexpr int kMostElements = 5;

// Starting dimensions of a band of `elements` loops (2 to 5) for a frequency
// (MHz) and wire radius (m), boom forward along +x, each length rounded to
// the millimetre. The driven loop and the reflector are Pre-calc's: driven
// half side l = 37.74 / f at 0, reflector 1.056 l at -1.125 l. Each director
// is a further 3 % of l smaller than the loop behind it (0.97 l, 0.94 l,
// 0.91 l) and 1.25 l (about 0.16 wavelength) ahead of it. A start for a
// search, not a design: the directors' rule is ours, chosen so that the
// loops step down and out as on built antennas. In free space with lossless
// wire. The frequency must be finite and above 0.
Antenna precalc_antenna(double frequency, double radius, int elements);
