#pragma once

#include "optimize/score.h"

#include <functional>

// A coordinate search for the largest value of a cheap function (a model's
// prediction, not a solver run) within a box: from the start, a step of
// half the box's half width along each variable in turn, both ways, the
// first better point taken; the steps halved after a pass that took none,
// until they are below `least` of each half width, or after `evaluations`
// values. Deterministic. A variable whose half width is 0 stays as it is.
struct BoxClimb {
    Point point;
    double value = 0;
    int evaluations = 0;
};
BoxClimb climb_in_box(const std::function<double(const Point&)>& value, const Point& start, const Point& low,
                      const Point& high, int evaluations = 6000, double least = 1e-3);
