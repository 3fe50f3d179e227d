#pragma once

#include "design/antenna.h"
#include "optimize/score.h"

#include <QList>

// A band of N elements as the searches see it, in wavelengths at the band's
// centre (lambda = 300 / f). The variables, in order:
//   the driven half side (0.115 to 0.140 lambda, a perimeter around the
//   loop's resonance);
//   the reflector's half side as a ratio to the driven one (1.00 to 1.15);
//   each director's half side as a ratio to the loop behind it (0.85 to 0.99);
//   when the positions are free: the reflector's distance behind the driven
//   loop, then each director's distance ahead of the loop behind it (0.08 to
//   0.25 lambda each).
// Every point keeps the roles: a reflector larger than the driven loop,
// each director smaller than the loop behind it. The wire is not free.
// The distances between neighbouring loops any search may give, in wavelengths.
inline constexpr double kLoopDistanceLow = 0.08, kLoopDistanceHigh = 0.25;

struct ElementSpace {
    Point low, high;
};
ElementSpace element_space(int elements, bool positions_free);

// The band of a point, its loops in the order reflector, driven, directors,
// lengths rounded to the millimetre (as they are built). With free positions
// the driven loop stands at 0, the reflector behind (negative), the
// directors ahead; otherwise each loop stands at the given position (one
// per loop, in the same order).
AntennaBand band_at(const Point& point, double frequency, int elements, const QList<double>& positions = {});

// The point of a band of that shape (not held to the bounds).
Point point_of_band(const AntennaBand& band, bool positions_free);
