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

// The evaluator's options for the bands of the nest: each band's points
// between its edges, the gains at each band's elevation (over a ground), the
// unused feeds as asked.
EvaluationOptions nest_evaluation(const NestInput& input, const QList<double>& elevations);
