#include "model/current_feed.h"

#include "model/design_boxes.h"
#include "model/session.h"

#include <algorithm>
#include <cmath>

namespace {

// The same number but for the last digits that a box's general text drops.
bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

bool same_design(const QuadDesign& a, const QuadDesign& b)
{
    return same(a.frequency, b.frequency) && same(a.radius, b.radius) && same(a.driven, b.driven)
        && same(a.second, b.second) && same(a.spacing, b.spacing);
}

} // namespace

bool results_of_earlier_model(const Session& session)
{
    return session.results_design && !same_design(*session.results_design, design_from_boxes(session.boxes));
}

std::optional<std::complex<double>> current_feed(const Session& session)
{
    if (!session.results_design || results_of_earlier_model(session))
        return std::nullopt;
    return feed_from_boxes(session.boxes);
}
