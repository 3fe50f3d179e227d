#pragma once

#include "tolerance/build_figures.h"
#include "tolerance/dimensions.h"
#include "tolerance/tolerance_input.h"

#include <QList>

// The steps of the central differences: 5 mm each way on a side or a
// position, 10 % each way on the radius.
inline constexpr double kLengthStep = 0.005;
inline constexpr double kRadiusStep = 0.1;

// How one figure follows one dimension.
struct Sensitivity {
    Dimension dimension;
    Figure figure = Figure::LowestFb;
    // The change of the figure per centimetre of the dimension (of the
    // radius too); NaN when a build either side was not computed.
    double per_cm = 0;
    // The change a builder's error of the full tolerance makes: per_cm times
    // the side's or the position's tolerance, or 10 % of the radius.
    double over_tolerance = 0;
};

// The builds the differences need: for each dimension, the antenna a step
// smaller, then a step larger.
QList<Antenna> sensitivity_builds(const Antenna& design, const QList<Dimension>& dimensions);

// The sensitivities from those builds' figures (two per dimension, in that
// order): by figure in the order a builder weighs them, and within a figure
// the largest change over the tolerance first (those not computed last).
QList<Sensitivity> sensitivities(const Antenna& design, const QList<Dimension>& dimensions,
                                 const QList<BuildFigures>& figures, const BuildErrors& errors);
