/*
 * Scores a band on each feed it may have and prepares the evaluator's options for the whole nest.
 * The feed enters only at the scoring, so one evaluation serves all the feeds of a band and a
 * further choice needs no further evaluation.
 */
#include "nest/nest_figures.h"

#include <algorithm>
#include <vector>

NestBandFigures nest_band_figures(const BandEvaluation& evaluation, const NestBand& band)
{
    NestBandFigures best;
    bool first = true;
    for (const FeedChoice& feed : band.feeds) {
        const BandInput input = fed_input(band, feed);
        NestBandFigures figures{feed, band_figures(evaluation, input), {}};
        figures.score = band_score(figures.figures, input);
        // Of feeds the order ranks alike, the one with the lower highest SWR leaves more margin.
        const bool tie = !better(best.score, figures.score) && figures.figures.highest_swr < best.figures.highest_swr;
        // The first feed is taken whatever its score, so best names one of the band's feeds even
        // when none scores well; it stays at its defaults only for an empty list.
        if (first || better(figures.score, best.score) || tie)
            best = figures;
        first = false;
    }
    return best;
}

BandInput fed_input(const NestBand& band, const FeedChoice& feed)
{
    BandInput input = band.input;
    input.feed = feed.feed;
    input.zq = feed.zq;
    return input;
}

EvaluationOptions nest_evaluation(const NestInput& input, const QList<double>& elevations)
{
    EvaluationOptions options;
    for (const NestBand& band : input.bands)
        options.frequencies << linear_steps(band.input.low, band.input.high, band.input.points);
    options.elevations = elevations;
    options.unused = input.unused;
    options.purpose = QStringLiteral("nest-design");
    return options;
}
