#pragma once

// The design-for-band cases the benches measure and check: the default
// input (20 m, 14.000-14.350 MHz, reflector, 75 ohm quarter-wave section on
// 50 ohm, SWR <= 2, goal F/B), the gain goal with its 10 dB F/B floor, 10 m
// (28.0-29.7 MHz) and a director.

#include "band/band_input.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

inline BandInput band_case(const QString& name)
{
    BandInput input;
    if (name == QLatin1String("gain")) {
        input.goal = BandGoal::Gain;
    } else if (name == QLatin1String("10m")) {
        input.low = 28.0;
        input.high = 29.7;
    } else if (name == QLatin1String("director")) {
        input.director = true;
    } else if (name != QLatin1String("fb")) {
        std::fprintf(stderr, "unknown case %s: fb, gain, 10m or director\n", qPrintable(name));
        std::exit(1);
    }
    return input;
}

// What the case's design is judged by: the goal's lowest value, in dB or dBi.
inline const char* goal_name(const BandInput& input)
{
    return input.goal == BandGoal::FrontToBack ? "lowest F/B" : "lowest gain";
}
