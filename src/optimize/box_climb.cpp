/*
 * Climbs from a start point to a larger value of a function by trying one coordinate at a time and
 * keeping each gain at once. Passes repeat at the same step while they gain; otherwise all steps
 * halve together. The evaluation count, which includes the start, bounds the work.
 */
#include "optimize/box_climb.h"

#include <algorithm>
#include <cmath>

BoxClimb climb_in_box(const std::function<double(const Point&)>& value, const Point& start, const Point& low,
                      const Point& high, int evaluations, double least)
{
    const std::size_t n = start.size();
    BoxClimb climb{start, value(start), 1};
    std::vector<double> step(n), smallest(n);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double half_width = (high[i] - low[i]) / 2;
        // A range of 0 to 8 has half width 4, so the first step is 2.
        step[i] = half_width / 2;
        smallest[i] = half_width * least;
        any = any || half_width > 0;
    }
    while (any && climb.evaluations < evaluations) {
        bool moved = false;
        for (std::size_t i = 0; i < n && climb.evaluations < evaluations; ++i) {
            if (!(step[i] > 0))
                continue;
            for (double sign : {1.0, -1.0}) {
                if (climb.evaluations >= evaluations)
                    break;
                Point p = climb.point;
                p[i] = std::clamp(p[i] + sign * step[i], low[i], high[i]);
                // At a face of the box the clamped step goes nowhere, so no evaluation is spent on
                // it.
                if (p[i] == climb.point[i])
                    continue;
                const double v = value(p);
                ++climb.evaluations;
                // Strict comparison keeps equal values from moving the point back and forth, and a
                // NaN is not taken.
                if (v > climb.value) {
                    climb.point = p;
                    climb.value = v;
                    moved = true;
                    break;
                }
            }
        }
        if (moved)
            continue;
        bool small = true;
        for (std::size_t i = 0; i < n; ++i) {
            step[i] /= 2;
            // Stays true only if every variable's step is below its limit or zero, so one wide
            // step keeps the search going.
            small = small && !(step[i] >= smallest[i] && step[i] > 0);
        }
        if (small)
            break;
    }
    return climb;
}
