#pragma once

#include <QList>

// The figures of one pattern cut, gains in dBi and ratios in dB.
struct PatternFigures {
    bool valid = false; // both the forward and the back direction are in the cut
    double forward_gain = 0;
    double back_gain = 0;        // straight behind, 180 degrees from forward
    double front_to_back = 0;    // forward_gain - back_gain
    double worst_rear_gain = 0;  // the largest gain within 90 degrees of straight behind
    double worst_rear_angle = 0; // where it is, in the cut's own angles
    double front_to_rear = 0;    // forward_gain - worst_rear_gain
};

// Figures of a cut given as direction angles (degrees, any turn) and their
// gains, with the forward direction's angle.
PatternFigures pattern_figures(const QList<double>& angles, const QList<double>& gains, double forward);

// Where a direction is drawn on a polar plot that has forward at the top and
// angles growing clockwise, in [0, 360). turn is +1 when the cut's angles
// grow clockwise on the plot, -1 when they grow anticlockwise.
double drawn_angle(double angle, double forward, int turn);
