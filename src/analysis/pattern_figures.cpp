/*
 * Reads gain figures off a sampled pattern cut and turns its angles for a polar plot, comparing
 * directions modulo a full turn so that angles may be given in any range.
 */
#include "analysis/pattern_figures.h"

#include <cmath>

namespace {

constexpr double kAngleTolerance = 1e-6; // degrees; the tables print two decimals

// The angle between two directions, 0 to 180 degrees.
double separation(double a, double b)
{
    // remainder gives -180 to 180, so 350 and 10 degrees come out 20 apart, not 340.
    return std::fabs(std::remainder(a - b, 360.0));
}

} // namespace

PatternFigures pattern_figures(const QList<double>& angles, const QList<double>& gains, double forward)
{
    PatternFigures figures;
    const double back = forward + 180;
    bool have_forward = false, have_back = false, have_rear = false;
    for (qsizetype i = 0; i < angles.size() && i < gains.size(); ++i) {
        if (!have_forward && separation(angles[i], forward) < kAngleTolerance) {
            figures.forward_gain = gains[i];
            have_forward = true;
        }
        if (!have_back && separation(angles[i], back) < kAngleTolerance) {
            figures.back_gain = gains[i];
            have_back = true;
        }
        // The tolerance keeps a direction exactly 90 degrees from the back despite rounding; of
        // equal gains the first stays.
        if (separation(angles[i], back) <= 90 + kAngleTolerance && (!have_rear || gains[i] > figures.worst_rear_gain)) {
            figures.worst_rear_gain = gains[i];
            figures.worst_rear_angle = angles[i];
            have_rear = true;
        }
    }
    figures.valid = have_forward && have_back;
    if (figures.valid) {
        figures.front_to_back = figures.forward_gain - figures.back_gain;
        figures.front_to_rear = figures.forward_gain - figures.worst_rear_gain;
    }
    return figures;
}

double drawn_angle(double angle, double forward, int turn)
{
    double drawn = std::fmod(turn * (angle - forward), 360.0);
    if (drawn < 0)
        drawn += 360;
    // Adding 360 to a tiny negative angle can round to 360 itself, which belongs at 0.
    return drawn == 360 ? 0 : drawn;
}
