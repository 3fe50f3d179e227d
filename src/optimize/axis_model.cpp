/*
 * Fits a separate quadratic along each variable for every output, then predicts by adding their
 * contributions to a constant term. The constructor derives slopes and curvatures from the centre
 * and its neighbours; predict() reads them, and correct() shifts only the constants, so the fitted
 * shape outlives any number of corrections. Outputs are matched by position, so their order must
 * be the same in every call.
 */
#include "optimize/axis_model.h"

#include <cmath>

AxisModel::AxisModel(const Point& centre, const Outputs& at_centre, const std::vector<double>& below_steps,
                     const std::vector<Outputs>& below, const std::vector<double>& above_steps,
                     const std::vector<Outputs>& above)
    : centre_(centre),
      constant_(at_centre)
{
    const std::size_t outputs = at_centre.size();
    slope_.assign(centre.size(), Outputs(outputs, 0.0));
    curve_.assign(centre.size(), Outputs(outputs, 0.0));
    for (std::size_t i = 0; i < centre.size(); ++i) {
        const double h1 = below_steps[i], h2 = above_steps[i];
        const bool low = below[i].size() == outputs && h1 > 0;
        const bool high = above[i].size() == outputs && h2 > 0;
        for (std::size_t k = 0; k < outputs; ++k) {
            const double y = at_centre[k];
            const double up = high ? (above[i][k] - y) / h2 : 0, down = low ? (below[i][k] - y) / h1 : 0;
            // Here up = b + a h2 and down = -b + a h1, so their sum leaves only a. For 1 + 2d +
            // 3d^2 with h1 = 1 and h2 = 2, up = 8 and down = 1, giving curve 9 / 3 = 3 and slope 8
            // - 3 * 2 = 2.
            if (low && high) {
                // y + b h2 + a h2^2 above, y - b h1 + a h1^2 below.
                curve_[i][k] = (up + down) / (h1 + h2);
                slope_[i][k] = up - curve_[i][k] * h2;
            } else if (high) {
                slope_[i][k] = up;
            } else if (low) {
                // down is measured walking away from the centre, so the slope in the positive
                // direction has the opposite sign.
                slope_[i][k] = -down;
            }
            // One unusable output goes flat along this variable only; the other outputs keep their
            // fit.
            if (!std::isfinite(slope_[i][k]) || !std::isfinite(curve_[i][k]))
                slope_[i][k] = curve_[i][k] = 0;
        }
    }
}

Outputs AxisModel::predict(const Point& x) const
{
    Outputs y = constant_;
    for (std::size_t i = 0; i < centre_.size() && i < x.size(); ++i) {
        const double d = x[i] - centre_[i];
        for (std::size_t k = 0; k < y.size(); ++k)
            y[k] += slope_[i][k] * d + curve_[i][k] * d * d;
    }
    return y;
}

void AxisModel::correct(const Point& x, const Outputs& actual)
{
    const Outputs predicted = predict(x);
    if (actual.size() != predicted.size())
        return;
    for (std::size_t k = 0; k < actual.size(); ++k)
        if (std::isfinite(actual[k]))
            constant_[k] += actual[k] - predicted[k];
}
