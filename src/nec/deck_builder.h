#pragma once

#include <QList>
#include <QStringList>

// The two-loop antenna in numbers: frequency in MHz, lengths in metres.
struct QuadGeometry {
    double f = 0;    // design frequency; the loops' height follows from it
    double l = 0;    // half side of the driven loop
    double lp = 0;   // half side of the second loop
    double s = 0;    // spacing along the boom
    double wire = 0; // wire radius
    double h = 0;    // height of both loop centres
};

// The geometry with its height set the way every deck sets it: half a wavelength.
QuadGeometry quad_geometry(double f, double wire, double l, double lp, double s);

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

// Theta 90, phi 0 and 180: the two directions along the boom.
PatternCut boom_directions();
// The plane of the boom (theta 90), phi 0 to 360 in 1 degree steps.
PatternCut azimuth_cut();
// The whole vertical plane through the boom: phi 0, theta -180 to 180 in 1
// degree steps (a negative theta at phi 0 points to phi 180).
PatternCut vertical_plane_cut();

// The "RP" card of a cut.
QString pattern_card(const PatternCut& cut);

struct DeckOptions {
    FrequencySteps frequencies;
    QList<PatternCut> cuts;
};

// One frequency and the two directions along the boom: what every
// evaluation asks the solver for.
DeckOptions single_frequency(double f);

// The deck's lines, numbers in deck text.
QStringList build_deck(const QuadGeometry& g, const DeckOptions& options);
