/*
 * Finds the stretch of a sweep around its best value that stays on the good side of a threshold.
 * Both public calls share one search and differ in two predicates: what counts as inside, and
 * which of two values is better. The search picks the best point and walks outwards from it both
 * ways, so a second good stretch elsewhere in the sweep is not reported.
 */
#include "analysis/bandwidth.h"

#include <cmath>
#include <functional>

namespace {

// The frequency where the value crosses the threshold on the straight line
// between an inside and an outside point. An infinite outside value puts the
// crossing at the inside point.
double crossing(double f_in, double v_in, double f_out, double v_out, double threshold)
{
    if (!std::isfinite(v_out))
        return f_in;
    // With 1.8 at 14.1 MHz inside, 2.2 at 14.2 MHz outside and a threshold of 2, the edge is 14.1
    // + 0.2 * 0.1 / 0.4 = 14.15 MHz.
    return f_in + (threshold - v_in) * (f_out - f_in) / (v_out - v_in);
}

Band find_band(const QList<double>& f, const QList<double>& v, double threshold,
               const std::function<bool(double)>& inside, const std::function<bool(double, double)>& better)
{
    Band band;
    if (f.isEmpty() || f.size() != v.size())
        return band;
    qsizetype best = -1;
    // NaN values are passed over; on a tie the earlier point stays, since both orderings are
    // strict.
    for (qsizetype i = 0; i < v.size(); ++i)
        if (!std::isnan(v[i]) && (best < 0 || better(v[i], v[best])))
            best = i;
    if (best < 0)
        return band;
    // Set before the inside test, so the caller gets the best value even when found is false.
    band.best = v[best];
    band.best_frequency = f[best];
    band.found = inside(v[best]);
    if (!band.found)
        return band;

    // A NaN neighbour fails either comparison and ends the stretch; crossing() then puts the edge
    // at the last good point.
    qsizetype first = best;
    while (first > 0 && inside(v[first - 1]))
        --first;
    band.low_beyond = first == 0;
    band.low = band.low_beyond ? f[0] : crossing(f[first], v[first], f[first - 1], v[first - 1], threshold);

    qsizetype last = best;
    while (last + 1 < v.size() && inside(v[last + 1]))
        ++last;
    band.high_beyond = last == v.size() - 1;
    band.high = band.high_beyond ? f[last] : crossing(f[last], v[last], f[last + 1], v[last + 1], threshold);
    return band;
}

} // namespace

Band band_below(const QList<double>& frequencies, const QList<double>& values, double threshold)
{
    return find_band(
        frequencies, values, threshold, [threshold](double v) { return v < threshold; },
        [](double a, double b) { return a < b; });
}

Band band_at_least(const QList<double>& frequencies, const QList<double>& values, double threshold)
{
    return find_band(
        frequencies, values, threshold, [threshold](double v) { return v >= threshold; },
        [](double a, double b) { return a > b; });
}
