#include "commands/second_loop_search.h"

#include "base/number_forms.h"
#include "commands/walk_limit.h"
#include "evaluation/solver_run.h"
#include "model/session.h"

#include <cmath>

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

// One block: steps in one direction until a step does not improve the
// objective (equal is no improvement). The last step is kept, not undone.
void walk_lp(Session& session, Objective objective, bool grow)
{
    ModelState& m = session.m;
    int steps = 0;
    do {
        check_walk_limit(session, steps,
                         QStringLiteral("The second loop was still improving after %1 steps in one direction"));
        m.flast = objective_value(m, objective);
        m.lp = grow ? m.vv * m.lp : m.lp / m.vv;
        evaluate(session);
        session.set_box(Box::Text6, general_text(m.lp));
        ++steps;
    } while (!(objective_value(m, objective) <= m.flast));
    m.dir = grow ? -1 : 1;
    m.vv = std::sqrt(m.vv);
}

} // namespace

void search_second_loop(Session& session, Objective objective)
{
    ModelState& m = session.m;
    if (m.dir != 1)
        m.dir = -1; // a direction nothing set would run no block and never end
    do {
        if (m.dir == 1)
            walk_lp(session, objective, true);
        // With dir as the grow block left it: a pass that grew also shrinks.
        if (m.dir == -1)
            walk_lp(session, objective, false);
    } while (!(m.vv < m.vv_res));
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
