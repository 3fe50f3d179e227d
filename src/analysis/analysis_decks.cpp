#include "analysis/analysis_decks.h"

#include "nec/deck_builder.h"

namespace {

QuadGeometry geometry_of(const AnalysisModel& model)
{
    return quad_geometry(model.f, model.radius, model.l, model.lp, model.s);
}

} // namespace

QStringList sweep_deck(const AnalysisModel& model, const AnalysisOptions& options)
{
    DeckOptions deck;
    deck.frequencies = linear_steps(options.start, options.stop, options.points);
    deck.cuts = {boom_directions()};
    return build_deck(geometry_of(model), deck);
}

QStringList pattern_deck(const AnalysisModel& model)
{
    DeckOptions deck;
    deck.frequencies.start = model.f;
    deck.cuts = {azimuth_cut(), vertical_plane_cut()};
    return build_deck(geometry_of(model), deck);
}

double forward_phi(const AnalysisModel& model)
{
    return model.lp >= model.l ? 180 : 0;
}
