/*
 * Finds where a sweep of feed impedances resonates, first by lowest reflection and then by
 * reactance crossing zero. The second search needs the first's result, because least_swr_frequency
 * decides between several crossings. The small functions after it pick out one kind of resonance,
 * so that a measurement and a model can be compared by the same one.
 */
#include "analysis/resonance.h"

#include "analysis/swr.h"

#include <cmath>

namespace {

// The vertex of the parabola through three points, or the middle one when
// they do not make one that opens upwards.
double parabola_vertex(double x0, double y0, double x1, double y1, double x2, double y2)
{
    // The slopes of the two chords give the curvature: (0, 1), (1, 0), (2, 3) have slopes -1 and
    // 3, curvature 2 and vertex 0.5 + 1/4 = 0.75.
    const double d01 = (y1 - y0) / (x1 - x0);
    const double d12 = (y2 - y1) / (x2 - x1);
    const double curvature = (d12 - d01) / (x2 - x0);
    if (!(curvature > 0) || !std::isfinite(curvature))
        return x1;
    const double vertex = (x0 + x1) / 2 - d01 / (2 * curvature);
    return std::clamp(vertex, x0, x2);
}

} // namespace

Resonances find_resonances(const QList<ImpedancePoint>& points, double z0)
{
    Resonances r;
    if (points.isEmpty())
        return r;
    qsizetype least = 0;
    QList<double> reflection; // |G|^2: smooth through its minimum, where the SWR has a corner
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double g = reflection_magnitude(points[i].z, z0);
        // A less-than test against NaN is false, so an unusable first point would stay the least;
        // as infinity it loses to a finite one.
        reflection << (std::isfinite(g) ? g * g : INFINITY);
        if (reflection[i] < reflection[least])
            least = i;
    }
    r.least_swr = swr(points[least].z, z0);
    r.least_swr_frequency = points[least].frequency;
    if (least > 0 && least + 1 < points.size()) {
        r.lowest_swr_value = r.least_swr;
        r.lowest_swr = parabola_vertex(points[least - 1].frequency, reflection[least - 1], points[least].frequency,
                                       reflection[least], points[least + 1].frequency, reflection[least + 1]);
    }

    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const double x0 = points[i].z.imag();
        const double x1 = points[i + 1].z.imag();
        // A zero counts in the interval it begins, not the one it ends, so a crossing on a point
        // is found once; x1 - x0 cannot be zero below.
        if (!(x0 <= 0 && x1 > 0) && !(x0 >= 0 && x1 < 0))
            continue;
        const double f0 = points[i].frequency;
        const double f1 = points[i + 1].frequency;
        // -10 ohms at 14.0 MHz and 30 at 14.4 cross at 14.0 + 10 * 0.4 / 40 = 14.1.
        const double crossing = f0 - x0 * (f1 - f0) / (x1 - x0);
        if (!r.zero_reactance
            || std::fabs(crossing - r.least_swr_frequency) < std::fabs(*r.zero_reactance - r.least_swr_frequency))
            r.zero_reactance = crossing;
    }
    return r;
}

std::optional<double> resonance_of(const Resonances& resonances, ResonanceKind kind)
{
    return kind == ResonanceKind::ZeroReactance ? resonances.zero_reactance : resonances.lowest_swr;
}

std::optional<ResonanceKind> resonance_kind(const Resonances& measured)
{
    if (measured.zero_reactance)
        return ResonanceKind::ZeroReactance;
    if (measured.lowest_swr)
        return ResonanceKind::LowestSwr;
    return std::nullopt;
}

QList<ImpedancePoint> impedance_points(const QList<SweepPoint>& sweep)
{
    QList<ImpedancePoint> points;
    for (const SweepPoint& p : sweep)
        points << ImpedancePoint{p.frequency, p.z};
    return points;
}
