#pragma once

#include "band/band_input.h"
#include "design/antenna.h"

#include <QtGlobal>
#include <optional>

// How a builder's errors fall: anywhere within ±the tolerance alike, or
// normally with a standard deviation of half the tolerance (so that about
// 95 % of them lie within it).
enum class ErrorDistribution { Uniform, Normal };

// How far off a builder may be, in metres: each loop's side (the whole side,
// one of the four a loop's wire is bent into) and each loop's place on the
// boom.
struct BuildErrors {
    double side = 0.005;
    double position = 0.02;
    ErrorDistribution distribution = ErrorDistribution::Uniform;
};

// What a tolerance study is asked: the design as it is meant to be built,
// the band it must serve (its edges, points, feed and SWR limit), the
// errors, how many random builds and their seed, and the F/B a build must
// keep over the band (none: the design's own lowest F/B less 3 dB).
struct ToleranceInput {
    Antenna antenna;
    BandInput band;
    BuildErrors errors;
    int samples = 200;
    quint32 seed = 1;
    std::optional<double> target_fb;
    double share = 0.95; // of the builds that must keep the limits
};

// The largest number of random builds one study takes.
inline constexpr int kMaxToleranceSamples = 100000;
