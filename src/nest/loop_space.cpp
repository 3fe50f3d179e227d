#include "nest/loop_space.h"

#include "base/number_forms.h"

#include <algorithm>

namespace {

constexpr double kSideLow = 0.09, kSideHigh = 0.17;
// The box's reach either side: of a half side, of a distance (wavelengths).
constexpr double kNearSide = 0.008, kNearDistance = 0.03;

double lambda_of(const AntennaBand& band)
{
    return 300 / band.frequency;
}

} // namespace

Point loop_point(const AntennaBand& band, bool positions_free)
{
    const double lambda = lambda_of(band);
    Point point;
    for (const QuadLoop& loop : band.loops)
        point.push_back(loop.half_side / lambda);
    if (positions_free)
        for (qsizetype k = 1; k < band.loops.size(); ++k)
            point.push_back((band.loops[k].position - band.loops[k - 1].position) / lambda);
    return point;
}

AntennaBand band_of_loop_point(const Point& point, const AntennaBand& like, bool positions_free)
{
    const double lambda = lambda_of(like);
    const std::size_t loops = std::size_t(like.loops.size());
    AntennaBand band = like;
    for (std::size_t k = 0; k < loops && k < point.size(); ++k)
        band.loops[qsizetype(k)].half_side = pattern_rounded(point[k] * lambda, u"###.000");
    if (!positions_free || point.size() < 2 * loops - 1 || loops < 2)
        return band;
    // Each position from the one behind it, from the driven loop (index 1) outwards.
    QList<QuadLoop>& l = band.loops;
    l[0].position = pattern_rounded(l[1].position - point[loops] * lambda, u"###.000");
    for (std::size_t k = 2; k < loops; ++k)
        l[qsizetype(k)].position =
            pattern_rounded(l[qsizetype(k) - 1].position + point[loops + k - 1] * lambda, u"###.000");
    return band;
}

ElementSpace loop_space(const AntennaBand& band, bool positions_free, double reach)
{
    const Point here = loop_point(band, positions_free);
    ElementSpace space;
    for (std::size_t i = 0; i < here.size(); ++i) {
        const bool side = i < std::size_t(band.loops.size());
        const double low = side ? kSideLow : kLoopDistanceLow, high = side ? kSideHigh : kLoopDistanceHigh;
        const double near = reach * (side ? kNearSide : kNearDistance);
        // Clamped both ways, so that a point outside the bounds gives a box of its edge.
        space.low.push_back(std::clamp(here[i] - near, low, high));
        space.high.push_back(std::clamp(here[i] + near, low, high));
    }
    return space;
}
