#pragma once

#include "design/quad_design.h"

// l = kPrecalcDriven / f: a driven loop of about one wavelength's perimeter.
inline constexpr double kPrecalcDriven = 37.74; // metres times MHz

// Pre-calc's starting dimensions for a frequency (MHz) and wire radius (m):
// driven half side l = 37.74 / f, second half side 1.056 l and spacing
// 1.125 l, each rounded to the millimetre. The frequency must be finite and
// not 0 (the Pre-calc command says so to the user).
QuadDesign precalc_design(double frequency, double radius);
