/*
 * Builds a one-band starting antenna by scaling fixed proportions with l, which is inversely
 * proportional to the frequency. Each length is worked out from the unrounded l and rounded once,
 * at the end.
 */
#include "design/antenna_precalc.h"

#include "base/number_forms.h"
#include "design/precalc.h"

#include <algorithm>

namespace {

double to_mm(double metres)
{
    return pattern_rounded(metres, u"###.000");
}

} // namespace

Antenna precalc_antenna(double frequency, double radius, int elements)
{
    const double l = kPrecalcDriven / frequency;
    Antenna antenna;
    antenna.radius = radius;
    AntennaBand band;
    band.frequency = frequency;
    // At 14.175 MHz l is about 2.6624 m: the driven half side becomes 2.662, the reflector's 2.812
    // and its position -2.995.
    band.loops = {{LoopRole::Reflector, to_mm(1.056 * l), to_mm(-1.125 * l)}, {LoopRole::Driven, to_mm(l), 0}};
    double position = 0;
    // Counts outside the range are clamped, not refused: 1 element gives no director, 9 gives
    // three.
    const int directors = std::clamp(elements, kFewestElements, kMostElements) - kFewestElements;
    for (int k = 1; k <= directors; ++k) {
        // The running position stays unrounded, so rounding errors don't add up from one director
        // to the next.
        position += 1.25 * l;
        band.loops.append({LoopRole::Director, to_mm((1 - 0.03 * k) * l), to_mm(position)});
    }
    antenna.bands = {band};
    return antenna;
}
