#pragma once

#include <QList>

// A stretch of a sweep where a value is on the good side of a threshold: the
// stretch around the sweep's best point. Edges lie between two sweep points
// and are found by linear interpolation; an edge that the sweep does not
// reach is reported as beyond it.
struct Band {
    bool found = false;       // the best point is on the good side
    double low = 0;           // MHz; the first frequency when low_beyond
    double high = 0;          // MHz; the last frequency when high_beyond
    bool low_beyond = false;  // still inside at the sweep's first point
    bool high_beyond = false; // still inside at the sweep's last point
    double best = 0;          // the best value of the sweep
    double best_frequency = 0;

    double width() const { return high - low; }
};

// Where the values (an SWR, say) are below the threshold. Infinite values
// are simply far above it. Frequencies ascend, one value each, at least one.
Band band_below(const QList<double>& frequencies, const QList<double>& values, double threshold);

// Where the values (a front-to-back ratio, say) are at or above the threshold.
Band band_at_least(const QList<double>& frequencies, const QList<double>& values, double threshold);
