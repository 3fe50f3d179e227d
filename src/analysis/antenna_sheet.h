#pragma once

#include "analysis/build_sheet.h"
#include "design/antenna.h"

// The build sheet of an antenna of several bands or more than two loops:
// every loop of every band cut as the two-element sheet cuts its loops (the
// wire velocity factor, the joining allowance), one spreader arm for the
// spider from the largest loop's half diagonal plus the overhang, each
// loop's position measured from the boom's rear end (behind the first
// band's reflector, as its forward direction says) and each band's feed
// point and quarter-wave section. The antenna's problems and the choices'
// are the result's problems; nothing is computed from unusable inputs.
BuildSheetResult antenna_build_sheet(const Antenna& antenna, const SheetOptions& options);
