#pragma once

#include "design/antenna.h"
#include "design/quad_design.h"

#include <QString>
#include <optional>

// The main window's boxes show one band of the antenna as the two-element
// model: its driven loop and one other loop. These say which two loops they
// are and put the boxes' values back into the antenna without touching the
// rest of it.

// The indices of the two loops of a band the boxes show: the driven loop and
// the reflector, or with no reflector the first other loop in the band's
// order (so that moving it never makes another loop the shown one). Nothing when the band has no driven loop or no
// other loop.
struct BandView {
    int driven = -1;
    int second = -1;
};
std::optional<BandView> band_view(const AntennaBand& band);

// The band's two shown loops as the two-element model: the band's frequency,
// the wire radius, the two half sides, their distance along the boom and the
// antenna's installation. Nothing when the band has no view.
std::optional<QuadDesign> band_view_design(const Antenna& antenna, int band);

// The antenna with the band's two shown loops, its frequency, the radius and
// the installation taken from the design; its other loops and bands stay as
// they were. The second loop stays on its side of the driven loop, and a
// number the design does not change keeps its exact value. The antenna as it
// was when the band has no view.
Antenna with_band_view(const Antenna& antenna, int band, const QuadDesign& design);

// The first band the boxes can show; 0 when none can.
int first_viewable_band(const Antenna& antenna);

// Which band and loops the boxes show, in words, when they show less than the
// whole antenna: "The boxes show the 14.175 MHz band of 5.", "The boxes show
// the driven loop and reflector of the 14.175 MHz band of 2.", "The boxes
// show the driven loop and reflector of 3 loops." Empty for one band of two
// loops.
QString band_view_words(const Antenna& antenna, int band);
