/*
 * Converts between a band of loops in metres and the flat list of wavelengths and ratios that a
 * search varies, and gives the bounds of that list. Its functions share one index layout, so a
 * change to the order of the variables in one must be made in the others too.
 */
#include "nest/element_space.h"

#include "base/number_forms.h"

#include <algorithm>

namespace {

constexpr double kDrivenLow = 0.115, kDrivenHigh = 0.140;
constexpr double kReflectorLow = 1.00, kReflectorHigh = 1.15;
constexpr double kDirectorLow = 0.85, kDirectorHigh = 0.99;

double millimetres(double metres)
{
    return pattern_rounded(metres, u"###.000");
}

int directors(int elements)
{
    return std::max(0, elements - 2);
}

} // namespace

ElementSpace element_space(int elements, bool positions_free)
{
    ElementSpace space{{kDrivenLow, kReflectorLow}, {kDrivenHigh, kReflectorHigh}};
    for (int k = 0; k < directors(elements); ++k) {
        space.low.push_back(kDirectorLow);
        space.high.push_back(kDirectorHigh);
    }
    if (positions_free)
        for (int k = 0; k < directors(elements) + 1; ++k) {
            space.low.push_back(kLoopDistanceLow);
            space.high.push_back(kLoopDistanceHigh);
        }
    return space;
}

AntennaBand band_at(const Point& point, double frequency, int elements, const QList<double>& positions)
{
    const double lambda = 300 / frequency;
    const int n = directors(elements);
    // A position list without exactly one entry per loop, such as the empty default, counts as
    // free, and the distances are then read from the point. With 4 elements n is 2: point[4] is
    // the reflector's distance, point[5] and point[6] are the directors'.
    const bool free = positions.size() != n + 2;
    AntennaBand band;
    band.frequency = frequency;
    const double driven = point[0] * lambda;
    band.loops.append({LoopRole::Reflector, millimetres(point[1] * driven),
                       free ? millimetres(-point[2 + n] * lambda) : positions[0]});
    band.loops.append({LoopRole::Driven, millimetres(driven), free ? 0.0 : positions[1]});
    // Both are carried unrounded from loop to loop, so the rounding of one loop does not add to
    // the next.
    double half = driven, position = 0;
    for (int k = 0; k < n; ++k) {
        half *= point[2 + k];
        if (free)
            position += point[3 + n + k] * lambda;
        band.loops.append({LoopRole::Director, millimetres(half), free ? millimetres(position) : positions[2 + k]});
    }
    return band;
}

// Needs the reflector first and the driven loop second. Lengths already rounded give back a
// slightly different point.
Point point_of_band(const AntennaBand& band, bool positions_free)
{
    const double lambda = 300 / band.frequency;
    const QList<QuadLoop>& loops = band.loops;
    Point point{loops[1].half_side / lambda, loops[0].half_side / loops[1].half_side};
    for (qsizetype k = 2; k < loops.size(); ++k)
        point.push_back(loops[k].half_side / loops[k - 1].half_side);
    if (positions_free) {
        point.push_back((loops[1].position - loops[0].position) / lambda);
        for (qsizetype k = 2; k < loops.size(); ++k)
            point.push_back((loops[k].position - loops[k - 1].position) / lambda);
    }
    return point;
}
