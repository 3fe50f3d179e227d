#pragma once

#include "band/band_input.h"
#include "evaluator/evaluation_types.h"
#include "optimize/score.h"

#include <QList>
#include <QStringList>
#include <complex>

// One frequency of the band.
struct BandPoint {
    double frequency = 0;     // MHz
    std::complex<double> z;   // feed impedance, ohms
    double swr = 0;           // on the chosen feed
    double forward_gain = 0;  // dBi
    double back_gain = 0;     // dBi
    double front_to_back = 0; // dB
};

// A design across the band: its points and their worst values. A point the
// solver gave no finite number for makes the whole set not computed.
struct BandFigures {
    bool computed = false;
    QList<BandPoint> points;
    double lowest_fb = 0;
    double lowest_fb_frequency = 0;
    double lowest_gain = 0;
    double lowest_gain_frequency = 0;
    double highest_swr = 0; // infinite when a point reflects everything
    double highest_swr_frequency = 0;
};

// The band's frequencies: low to high in input.points steps, as the frequency
// card writes them, to the hertz.
QList<double> band_frequencies(const BandInput& input);

// What the evaluator is asked for a design of the band: the band's
// frequencies on one frequency card, and at each the two directions through
// the boom at the input's elevation (over a ground; along the boom in free
// space), in a private folder named for the band design.
EvaluationOptions band_evaluation(const BandInput& input);

// A design's figures across the band from its evaluation: the SWR of the
// feed impedance on Z0, or of what the quarter-wave section (cut for the
// band's centre) makes of it, and the worst values. Numbers the solver could
// not compute give figures that are not computed: the design is unusable.
BandFigures band_figures(const BandEvaluation& band, const BandInput& input);

// The score the search ranks a design by: the goal's lowest value, and how
// far the design breaks the SWR limit (and for the gain goal the F/B floor),
// in dB: the return loss it lacks plus the F/B it lacks.
Score band_score(const BandFigures& figures, const BandInput& input);

// Whether the figures meet the SWR limit (and the gain goal's F/B floor).
bool meets_limits(const BandFigures& figures, const BandInput& input);
