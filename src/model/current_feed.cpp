/*
 * Guards the feed impedance by comparing the dimensions behind the last results with those the
 * boxes give now.
 */
#include "model/current_feed.h"

#include "model/design_boxes.h"
#include "model/session.h"

bool results_of_earlier_model(const Session& session)
{
    // Also false when no results exist, so current_feed tests for that separately.
    return session.results.design && !same_dimensions(*session.results.design, design_from_boxes(session.boxes));
}

std::optional<std::complex<double>> current_feed(const Session& session)
{
    if (!session.results.design || results_of_earlier_model(session))
        return std::nullopt;
    return feed_from_boxes(session.boxes);
}
