#pragma once

#include "analysis/length_format.h"

// The builder's units, chosen on the build sheet and kept between runs: the
// sheet's lengths and the analysis window's trim advice are given in them.
LengthUnits saved_sheet_units();
void save_sheet_units(LengthUnits units);
