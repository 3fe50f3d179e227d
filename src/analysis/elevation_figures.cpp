/*
 * Reads the main lobe's figures from the rows of a vertical plane: take-off angle, forward and
 * backward gain, and the two -3 dB edges. Rows are first laid on one axis from the forward horizon
 * over the top to the back horizon and sorted. The peak and its mirror point are then looked up on
 * that axis, and edge() walks from the peak both ways.
 */
#include "analysis/elevation_figures.h"

#include "nec/takeoff.h"

#include <algorithm>
#include <cmath>
#include <utility>

double along_plane(const PatternRow& row, double forward_phi)
{
    if (const std::optional<double> forward = elevation_towards(row, forward_phi))
        return *forward;
    // 180 - forward_phi swaps 0 and 180, the two directions this plane has. A back elevation of 30
    // degrees becomes 150 along the plane.
    const std::optional<double> back = elevation_towards(row, 180 - forward_phi);
    return back ? 180 - *back : std::numeric_limits<double>::quiet_NaN();
}

namespace {

// The angle along the plane where the gain, walking from the peak at index
// `from` in steps of `step`, first falls below the level; NaN when it never does.
double edge(const std::vector<std::pair<double, double>>& points, size_t from, int step, double level)
{
    // The index is signed so that a walk downwards can pass 0 and end the loop.
    for (long i = long(from) + step; i >= 0 && i < long(points.size()); i += step) {
        const auto [a, gain] = points[size_t(i)];
        if (gain < level) {
            const auto [a_in, gain_in] = points[size_t(i - step)];
            // The previous point is at or above the level and this one below it, so the divisor is
            // above zero. From 7.5 dBi at 40 degrees to 6.5 at 45, a level of 7 is crossed at
            // 42.5.
            return a_in + (a - a_in) * (gain_in - level) / (gain_in - gain);
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

ElevationFigures elevation_figures(const QList<PatternRow>& vertical, double forward_phi)
{
    ElevationFigures figures;
    const std::optional<double> takeoff = takeoff_angle(vertical, forward_phi);
    if (!takeoff)
        return figures;

    // The plane as (angle along it, gain), from the forward horizon on.
    std::vector<std::pair<double, double>> points;
    for (const PatternRow& row : vertical) {
        const double a = along_plane(row, forward_phi);
        if (std::isfinite(a) && std::isfinite(row.gain))
            points.emplace_back(a, row.gain);
    }
    // edge() takes neighbours in the list for neighbours in angle, so the order matters.
    std::sort(points.begin(), points.end());
    const auto peak =
        std::find_if(points.begin(), points.end(), [&](const auto& p) { return std::fabs(p.first - *takeoff) < 1e-9; });
    // The back gain is read, not interpolated: a peak at 30 degrees needs a row at 150. Without it
    // the figures stay invalid.
    const auto back = std::find_if(points.begin(), points.end(),
                                   [&](const auto& p) { return std::fabs(p.first - (180 - *takeoff)) < 1e-9; });
    if (peak == points.end() || back == points.end())
        return figures;

    figures.valid = true;
    figures.takeoff = *takeoff;
    figures.gain = peak->second;
    figures.back_gain = back->second;
    figures.front_to_back = figures.gain - figures.back_gain;
    const double level = figures.gain - kBeamwidthDrop;
    const size_t at = size_t(peak - points.begin());
    figures.low_edge = edge(points, at, -1, level);
    figures.high_edge = edge(points, at, +1, level);
    // NaN in either edge carries through the subtraction.
    figures.beamwidth = figures.high_edge - figures.low_edge;
    return figures;
}
