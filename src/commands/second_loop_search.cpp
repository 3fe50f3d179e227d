#include "commands/second_loop_search.h"

#include "base/number_forms.h"
#include "commands/walk_limit.h"
#include "evaluation/solver_run.h"
#include "model/session.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGroundClearance = 0.001; // m, between the second loop and the ground

} // namespace

double objective_value(const ModelState& m, Objective objective)
{
    switch (objective) {
    case Objective::ReflectorFrontToBack: return m.fb;
    case Objective::DirectorFrontToBack: return m.fbd;
    case Objective::ForwardGain: return m.fgain;
    }
    return 0;
}

namespace {

// The largest second loop the installation holds, and what the search met there.
struct Edge {
    std::optional<double> ceiling;
    bool pressed = false;        // a step would have gone past it
    std::optional<double> value; // the objective there, once evaluated
};

// One block: steps in one direction until a step does not improve the
// objective (equal is no improvement). The last step is kept, not undone.
// A step past the ceiling stops at it; from the ceiling there is no step.
void walk_lp(Session& session, Objective objective, bool grow, Edge& edge)
{
    ModelState& m = session.m;
    int steps = 0;
    do {
        check_walk_limit(session, steps,
                         QStringLiteral("The second loop was still improving after %1 steps in one direction"));
        m.flast = objective_value(m, objective);
        double next = grow ? m.vv * m.lp : m.lp / m.vv;
        if (edge.ceiling && next >= *edge.ceiling) {
            if (m.lp >= *edge.ceiling) {
                edge.pressed = true;
                break;
            }
            next = *edge.ceiling;
        }
        m.lp = next;
        evaluate(session);
        session.set_box(Box::Text6, general_text(m.lp));
        if (edge.ceiling && m.lp == *edge.ceiling)
            edge.value = objective_value(m, objective);
        ++steps;
    } while (!(objective_value(m, objective) <= m.flast));
    m.dir = grow ? -1 : 1;
    m.vv = std::sqrt(m.vv);
}

// A search pressed against the edge that stepped back from it, to worse, ends
// on the edge again, and says so.
void settle_at_edge(Session& session, Objective objective, const Edge& edge)
{
    ModelState& m = session.m;
    if (!edge.ceiling || !edge.pressed || !edge.value)
        return;
    if (m.lp != *edge.ceiling && objective_value(m, objective) < *edge.value) {
        m.lp = *edge.ceiling;
        evaluate(session);
        session.set_box(Box::Text6, general_text(m.lp));
    }
    if (m.lp == *edge.ceiling)
        session.results.notes << QStringLiteral(
                                     "The second loop was held at a half side of %1 m, the largest that a height "
                                     "of %2 m allows: a larger one would do better, but would reach the ground.")
                                     .arg(general_text(std::round(m.lp * 1000) / 1000),
                                          general_text(session.installed.installation.height));
}

} // namespace

std::optional<double> second_loop_ceiling(const Session& session)
{
    if (!session.installed.as_installed || !session.installed.installation.over_ground())
        return std::nullopt;
    const double radius = number_from_text(session.box(Box::Text12));
    return session.installed.installation.height - (std::isfinite(radius) ? std::max(radius, 0.0) : 0.0)
        - kGroundClearance;
}

void search_second_loop(Session& session, Objective objective)
{
    ModelState& m = session.m;
    Edge edge;
    edge.ceiling = second_loop_ceiling(session);
    if (edge.ceiling && m.lp == *edge.ceiling)
        edge.value = objective_value(m, objective); // the caller evaluated the start
    if (m.dir != 1)
        m.dir = -1; // a direction nothing set would run no block and never end
    do {
        if (m.dir == 1)
            walk_lp(session, objective, true, edge);
        // With dir as the grow block left it: a pass that grew also shrinks.
        if (m.dir == -1)
            walk_lp(session, objective, false, edge);
    } while (!(m.vv < m.vv_res));
    settle_at_edge(session, objective, edge);
}

void opt_lp_ref(Session& session)
{
    search_second_loop(session, Objective::ReflectorFrontToBack);
}

void opt_lp_dir(Session& session)
{
    search_second_loop(session, Objective::DirectorFrontToBack);
}

void opt_lp_ref_gain(Session& session)
{
    search_second_loop(session, Objective::ForwardGain);
}
