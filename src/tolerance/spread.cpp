/*
 * Turns the figures of a batch of builds into a share, percentiles and histograms. spread_of()
 * tests each build with within_limits(), then sorts one figure at a time and hands the list to
 * percentile() and, for two figures, to histogram_of(); both rely on that ascending order. A build
 * that was not computed stays in the total, so it lowers the share but leaves the percentiles
 * alone.
 */
#include "tolerance/spread.h"

#include <algorithm>
#include <cmath>

namespace {

Histogram histogram_of(const QList<double>& sorted)
{
    Histogram histogram;
    histogram.counts = QList<int>(kHistogramBins, 0);
    QList<double> finite = sorted;
    // An infinite value at either end would make the bin width infinite.
    finite.removeIf([](double v) { return !std::isfinite(v); });
    if (finite.isEmpty())
        return histogram;
    histogram.low = finite.front();
    histogram.high = finite.back();
    const double width = (histogram.high - histogram.low) / kHistogramBins;
    for (double v : sorted) {
        // The highest value divides to one past the last bin and the clamp brings it back: from 10
        // to 22 in 12 bins, 22 gives 12 and counts in bin 11. Equal values leave no width to
        // divide by, so they go to the last bin.
        const int bin = width > 0 && std::isfinite(v) ? int((v - histogram.low) / width) : kHistogramBins - 1;
        ++histogram.counts[std::clamp(bin, 0, kHistogramBins - 1)];
    }
    return histogram;
}

} // namespace

bool within_limits(const BuildFigures& figures, double target_fb, double swr_limit)
{
    return figures.computed && figures[Figure::LowestFb] >= target_fb && figures[Figure::HighestSwr] <= swr_limit;
}

double percentile(const QList<double>& sorted, double p)
{
    if (sorted.isEmpty())
        return 0;
    // For 200 values p = 0.05 gives 9.95, which is 95 % of the way from the tenth value to the
    // eleventh.
    const double at = p * double(sorted.size() - 1);
    const qsizetype below = qsizetype(std::floor(at));
    const qsizetype above = std::min(below + 1, sorted.size() - 1);
    const double a = sorted[below];
    const double b = sorted[above];
    const double t = at - double(below);
    // Exactly on a value, that value (an infinite SWR's neighbour must not become 0 * infinity).
    return t == 0 || a == b ? a : a + (b - a) * t;
}

Spread spread_of(const QList<BuildFigures>& builds, double target_fb, double swr_limit)
{
    Spread spread;
    spread.builds = int(builds.size());
    for (const BuildFigures& build : builds) {
        spread.computed += build.computed ? 1 : 0;
        spread.within_limits += within_limits(build, target_fb, swr_limit) ? 1 : 0;
    }
    for (int f = 0; f < kFigureCount; ++f) {
        QList<double> values;
        for (const BuildFigures& build : builds)
            if (build.computed)
                values.append(build.values[size_t(f)]);
        std::sort(values.begin(), values.end());
        spread.figures[size_t(f)] = {percentile(values, 0.05), percentile(values, 0.5), percentile(values, 0.95)};
        if (Figure(f) == Figure::LowestFb)
            spread.lowest_fb = histogram_of(values);
        if (Figure(f) == Figure::HighestSwr)
            spread.highest_swr = histogram_of(values);
    }
    return spread;
}
