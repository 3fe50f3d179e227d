#pragma once

// Antennas the tests of the antenna value, its deck and the evaluator share.
#include "design/antenna.h"

// Reflector behind, driven loop, director ahead at 14.175 MHz, free space:
// forward is +x.
inline Antenna three_loops()
{
    Antenna a;
    a.radius = 0.001;
    a.bands = {
        {14.175, {{LoopRole::Reflector, 2.77, -2.4}, {LoopRole::Driven, 2.66, 0}, {LoopRole::Director, 2.55, 2.2}}}};
    return a;
}

// Two bands nested on one spider, 20 m outside, 15 m inside, driven loops
// in one plane; in free space unless an installation is given.
inline Antenna two_bands(const Installation& installation = Installation())
{
    Antenna a;
    a.radius = 0.001;
    a.installation = installation;
    a.bands = {{14.175, {{LoopRole::Reflector, 2.81, -2.5}, {LoopRole::Driven, 2.66, 0}}},
               {21.225, {{LoopRole::Reflector, 1.87, -1.7}, {LoopRole::Driven, 1.77, 0}}}};
    return a;
}
