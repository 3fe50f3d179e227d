#pragma once

#include "tolerance/build_figures.h"

#include <QList>
#include <array>

// A figure over the builds that were computed: its 5th percentile, median
// and 95th percentile (straight lines between the sorted values).
struct FigureSpread {
    double p5 = 0;
    double median = 0;
    double p95 = 0;
};

// Counts of values in equal bins from low to high; a value above high (an
// infinite SWR) counts in the last bin.
struct Histogram {
    double low = 0;
    double high = 0;
    QList<int> counts;
};

// What the random builds came to.
struct Spread {
    int builds = 0;
    int computed = 0;      // the solver gave finite numbers for
    int within_limits = 0; // lowest F/B at or above the target, highest SWR at or below the limit
    std::array<FigureSpread, kFigureCount> figures{};
    Histogram lowest_fb;
    Histogram highest_swr;

    double share() const { return builds > 0 ? double(within_limits) / builds : 0; }
    const FigureSpread& operator[](Figure figure) const { return figures[size_t(figure)]; }
};

inline constexpr int kHistogramBins = 12;

// Whether a build keeps the band's limits; one not computed does not.
bool within_limits(const BuildFigures& figures, double target_fb, double swr_limit);

// The value at fraction p (0 to 1) of the sorted values, by straight lines
// between neighbours; 0 for no values.
double percentile(const QList<double>& sorted, double p);

Spread spread_of(const QList<BuildFigures>& builds, double target_fb, double swr_limit);
