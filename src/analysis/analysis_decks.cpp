#include "analysis/analysis_decks.h"

#include "nec/deck_builder.h"

QStringList sweep_deck(const QuadDesign& model, const AnalysisOptions& options)
{
    DeckOptions deck;
    deck.frequencies = linear_steps(options.start, options.stop, options.points);
    deck.cuts = {boom_directions()};
    return build_deck(model, deck);
}

QStringList pattern_deck(const QuadDesign& model)
{
    DeckOptions deck;
    deck.frequencies.start = model.frequency;
    deck.cuts = {azimuth_cut(), vertical_plane_cut()};
    return build_deck(model, deck);
}

double forward_phi(const QuadDesign& model)
{
    return model.second_is_reflector() ? 180 : 0;
}
