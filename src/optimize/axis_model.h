#pragma once

#include "optimize/score.h"

#include <vector>

// Outputs of a point: the numbers a point's evaluation gives (an impedance's
// parts, a gain, a power ratio...), empty when it gave none.
using Outputs = std::vector<double>;

// A model of every output near a centre as a sum of one quadratic per
// variable (no cross terms), fitted to the centre and one point either side
// of it along each variable: y(c + d) = y(c) + sum_i (b_i d_i + a_i d_i^2)
// (the two points may lie at unequal distances, as at the edge of a box).
// Where only one side of a variable gave numbers the model is linear along
// it; where neither did, flat. An offset fitted later (correct()) makes the
// model agree with a point it got wrong, so that it can lead on from there.
class AxisModel {
public:
    AxisModel() = default;
    // The centre's outputs, and for each variable the points below and above
    // it (at centre_i - below_step_i and centre_i + above_step_i; outputs
    // empty when missing).
    AxisModel(const Point& centre, const Outputs& at_centre, const std::vector<double>& below_steps,
              const std::vector<Outputs>& below, const std::vector<double>& above_steps,
              const std::vector<Outputs>& above);

    bool valid() const { return !centre_.empty(); }
    Outputs predict(const Point& x) const;
    // From now on the model agrees with what x gave (shifts every output).
    void correct(const Point& x, const Outputs& actual);

private:
    Point centre_;
    Outputs constant_;
    std::vector<Outputs> slope_, curve_; // by variable, by output
};
