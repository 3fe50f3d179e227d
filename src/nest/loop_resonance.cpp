/*
 * Looks for loops whose perimeter comes close to a whole number of half waves at another band's
 * frequency, and reduces such findings to a list of bands.
 */
#include "nest/loop_resonance.h"

#include <algorithm>
#include <cmath>

QList<LoopResonance> loop_resonances(const Antenna& antenna)
{
    QList<LoopResonance> found;
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        for (int l = 0; l < int(antenna.bands[b].loops.size()); ++l) {
            const double perimeter = 8 * antenna.bands[b].loops[l].half_side;
            for (int other = 0; other < int(antenna.bands.size()); ++other) {
                if (other == b)
                    continue;
                const double half_wave = 150 / antenna.bands[other].frequency;
                const int whole = int(std::lround(perimeter / half_wave));
                // A perimeter under half of a half wave rounds to 0, which must not become the
                // divisor. A half side of 2.55 m against 30 MHz: 20.4 m / 5 m rounds to 4, and the
                // ratio is 20.4 / 20 = 1.02.
                const double ratio = whole > 0 ? perimeter / (whole * half_wave) : 0;
                if (whole > 0 && std::fabs(ratio - 1) <= kResonanceMargin)
                    found.append({b, l, other, whole, ratio});
            }
        }
    return found;
}

// Keeps the order of first appearance and names each band once.
QList<int> resonant_bands(const QList<LoopResonance>& resonances)
{
    QList<int> bands;
    for (const LoopResonance& r : resonances)
        if (!bands.contains(r.at_band))
            bands << r.at_band;
    return bands;
}
