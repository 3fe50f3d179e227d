/*
 * Translates an analysis request into solver decks or into options for the evaluator, and tells
 * which frequencies a finished sweep covered. Each of these gets the sweep's frequencies from
 * linear_steps with the same three options, so they agree.
 */
#include "analysis/analysis_decks.h"

#include "nec/deck_builder.h"

QStringList sweep_deck(const QuadDesign& model, const AnalysisOptions& options, double elevation)
{
    DeckOptions deck;
    deck.frequencies = linear_steps(options.start, options.stop, options.points);
    deck.cuts = {boom_directions(elevation)};
    return build_deck(model, deck);
}

QStringList pattern_deck(const QuadDesign& model, double elevation)
{
    DeckOptions deck;
    deck.frequencies.start = model.frequency;
    if (model.installation.over_ground())
        deck.cuts = {azimuth_cut(elevation), upper_vertical_plane_cut()};
    else
        deck.cuts = {azimuth_cut(), vertical_plane_cut()};
    return build_deck(model, deck);
}

EvaluationOptions analysis_evaluation(const AnalysisOptions& options, int band)
{
    EvaluationOptions evaluation;
    FrequencySteps own; // an earlier band: its own frequency, though not evaluated
    own.count = 0;
    // A position in this list is a band's index, so each band before the fed one needs a
    // placeholder of count 0: band 2 gives two placeholders, then the sweep.
    evaluation.frequencies = QList<FrequencySteps>(band, own);
    evaluation.frequencies.append(linear_steps(options.start, options.stop, options.points));
    if (band > 0)
        evaluation.sole_band = {band};
    evaluation.figures = options.sweep;
    evaluation.pattern = options.pattern;
    evaluation.keep_reports = true;
    evaluation.purpose = QStringLiteral("analysis");
    return evaluation;
}

std::optional<FrequencySteps> swept_frequencies(const AnalysisResult& result, double frequency)
{
    // The frequencies are compared exactly, so even a tiny change of the design frequency gives
    // nothing. The steps come from the options stored with the result, not from later ones.
    if (result.sweep.isEmpty() || result.model.frequency != frequency)
        return std::nullopt;
    return linear_steps(result.options.start, result.options.stop, result.options.points);
}

std::optional<FrequencySteps> swept_frequencies(const AnalysisResult& result, const Antenna& antenna, int band)
{
    if (result.sweep.isEmpty() || result.antenna.bands != antenna.bands || result.antenna.radius != antenna.radius
        || result.band != band)
        return std::nullopt;
    return linear_steps(result.options.start, result.options.stop, result.options.points);
}
