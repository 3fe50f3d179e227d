#pragma once

#include "design/quad_design.h"

#include <QList>
#include <QStringList>

// The frequency card's linear stepping: count frequencies from start, step
// apart (MHz). One frequency writes no step.
struct FrequencySteps {
    double start = 0;
    double step = 0;
    int count = 1;
};

// count frequencies from start to stop. The step is kept to 12 significant
// digits, so that 13.8 to 14.5 in 11 steps is written as 0.07, not as
// 0.0699999999999999; the last frequency moves by far less than a hertz.
FrequencySteps linear_steps(double start, double stop, int count);

// One pattern card: theta_count x phi_count directions, in degrees.
struct PatternCut {
    double theta_start = 90;
    double theta_step = 0;
    int theta_count = 1;
    double phi_start = 0;
    double phi_step = 0;
    int phi_count = 1;
};

// Phi 0 and 180, the two directions along the boom, at an elevation above
// the plane of the boom (degrees; 0 is theta 90).
PatternCut boom_directions(double elevation = 0);
// Phi 0 to 360 in 1 degree steps at an elevation: the plane of the boom
// (theta 90) at elevation 0.
PatternCut azimuth_cut(double elevation = 0);
// The whole vertical plane through the boom: phi 0, theta -180 to 180 in 1
// degree steps (a negative theta at phi 0 points to phi 180).
PatternCut vertical_plane_cut();
// Its upper half, above a ground: phi 0, theta -90 (the horizon at phi 180)
// through 0 (straight up) to 90 (the horizon at phi 0) in 1 degree steps.
PatternCut upper_vertical_plane_cut();
// Every direction in 5 degree steps: theta 0 to 180, phi 0 to 355, the
// whole pattern that other NEC-2 programs draw in three dimensions.
PatternCut whole_pattern_cut();

// The "RP" card of a cut.
QString pattern_card(const PatternCut& cut);

struct DeckOptions {
    FrequencySteps frequencies;
    QList<PatternCut> cuts;
};

// One frequency and the two directions along the boom: what every
// evaluation asks the solver for. Over a ground the commands read them at the
// take-off angle: elevation degrees above the boom's line.
DeckOptions single_frequency(double f, double elevation = 0);

// The deck's lines, numbers in deck text. The frequency card is the options'
// own; the loops are centred at the design's height whatever the frequencies,
// and the installation's cards place them (nec/installation_cards.h).
QStringList build_deck(const QuadDesign& design, const DeckOptions& options);
