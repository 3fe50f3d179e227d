#pragma once

#include "design/antenna.h"
#include "nec/antenna_deck.h"

#include <QList>

// A loop of one band whose perimeter lies near a whole number of half
// wavelengths at another band of the antenna: there it can take up current
// of its own and spoil that band's pattern (the 20 m loop, 1.5 wavelengths
// around at 15 m), the more so as its feed is left open.
struct LoopResonance {
    int band = 0; // the loop's band
    int loop = 0;
    int at_band = 0;    // the band it lies near resonance at
    int half_waves = 0; // the whole number of half wavelengths its perimeter is near
    double ratio = 0;   // its perimeter over that many half wavelengths
};

// How near counts: within 5 % of the whole number.
inline constexpr double kResonanceMargin = 0.05;

// Every loop near resonance at another band's design frequency, band by
// band and loop by loop.
QList<LoopResonance> loop_resonances(const Antenna& antenna);

// The bands some loop lies near resonance at, each once, in order.
QList<int> resonant_bands(const QList<LoopResonance>& resonances);
