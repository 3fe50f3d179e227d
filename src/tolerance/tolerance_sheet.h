#pragma once

#include "analysis/build_sheet_text.h"
#include "analysis/length_format.h"
#include "tolerance/tolerance_result.h"

// The build sheet's section on how exactly to build, from a study of the
// design on the sheet: each loop's side and boom position within what the
// builds had (a tape's lengths in the sheet's units), the limits they keep
// and in what share of builds, and the study it comes from.
SheetSection tolerance_sheet_section(const ToleranceResult& result, LengthUnits units);
