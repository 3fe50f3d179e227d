#pragma once

#include "band/band_figures.h"
#include "nest/nest_input.h"

#include <QList>

// One band's figures on the feed chosen for it.
struct NestBandFigures {
    FeedChoice feed;
    BandFigures figures;
    Score score; // band_score on that feed
};

// The band's figures on each feed it may have; the one with the best score
// (better(): within the limits first) is kept, of equals the one with the
// lower highest SWR, then the first.
NestBandFigures nest_band_figures(const BandEvaluation& evaluation, const NestBand& band);

// The band's input with the feed set to the choice.
BandInput fed_input(const NestBand& band, const FeedChoice& feed);

// A whole antenna's score: the lowest of the bands' goals, and the sum of
// their excesses over the limits.
Score nest_score(const QList<NestBandFigures>& bands);

// Whether one whole antenna's figures beat another's: the smaller sum of
// excesses over the limits; at equal sums, the bands' goals compared worst
// first (the lowest, then the next lowest, ...), so that a band's gain
// bought with another's loss below it never counts as better.
bool nest_better(const QList<NestBandFigures>& a, const QList<NestBandFigures>& b);

// The evaluator's options for the bands of the nest: each band's points
// between its edges, the gains at each band's elevation (over a ground), the
// unused feeds as asked.
EvaluationOptions nest_evaluation(const NestInput& input, const QList<double>& elevations);
