#pragma once

#include "nec/report_parser.h"

#include <QList>
#include <limits>

// The figures of the vertical plane through the boom over a ground, where
// the main lobe leaves the horizon at the take-off angle. Angles in degrees
// above the horizon, gains in dBi, ratios in dB.
struct ElevationFigures {
    bool valid = false;       // the plane held a finite gain on the forward side
    double takeoff = 0;       // elevation of the forward lobe's peak
    double gain = 0;          // forward, at the take-off angle
    double back_gain = 0;     // backward, at the same elevation
    double front_to_back = 0; // gain - back_gain
    // The lobe's -3 dB points, measured along the plane from the forward
    // horizon (0) through straight up (90) to the back horizon (180), each
    // interpolated between two rows; NaN where the lobe does not fall by 3 dB
    // before the horizon. The beamwidth is their distance (NaN with either).
    double low_edge = std::numeric_limits<double>::quiet_NaN();
    double high_edge = std::numeric_limits<double>::quiet_NaN();
    double beamwidth = std::numeric_limits<double>::quiet_NaN();
};

inline constexpr double kBeamwidthDrop = 3; // dB below the peak

// The figures of the upper vertical plane's rows (phi 0, theta -90 to 90,
// as nec/deck_builder.h's upper_vertical_plane_cut asks for them), with the
// forward direction's phi (0 or 180).
ElevationFigures elevation_figures(const QList<PatternRow>& vertical, double forward_phi);

// Where a row of that plane lies along it: 0 at the forward horizon, 90
// straight up, 180 at the back horizon.
double along_plane(const PatternRow& row, double forward_phi);
