#include "commands/reactance_tuning.h"

#include "base/number_forms.h"
#include "commands/walk_limit.h"
#include "evaluation/solver_run.h"
#include "model/session.h"

#include <cmath>

namespace {

// One walk of l by the step factor, while the reactance keeps its sign.
void walk_l(Session& session, bool shorten)
{
    ModelState& m = session.m;
    auto keeps_going = [&] { return shorten ? !(m.react < 0) : !(m.react > 0); };
    int steps = 0;
    while (keeps_going()) {
        check_walk_limit(
            session, steps,
            shorten ? QStringLiteral("The reactance did not turn negative in %1 steps of shortening the driven loop")
                    : QStringLiteral("The reactance did not turn positive in %1 steps of lengthening the driven loop"));
        m.l = shorten ? m.l / m.vv : m.vv * m.l;
        m.lp = number_from_text(session.box(Box::Text6));
        m.s = number_from_text(session.box(Box::Text7));
        session.set_box(Box::Text5, general_text(m.l));
        evaluate(session);
        ++steps;
    }
}

} // namespace

void decrease_l(Session& session)
{
    walk_l(session, true);
}

void increase_l(Session& session)
{
    walk_l(session, false);
}

void opt_x(Session& session)
{
    ModelState& m = session.m;
    m.vv = 1.1;
    m.f = number_from_text(session.box(Box::Text9));
    m.l = number_from_text(session.box(Box::Text5));
    m.lp = number_from_text(session.box(Box::Text6));
    m.s = number_from_text(session.box(Box::Text7));
    evaluate(session);
    do {
        m.vv = std::sqrt(m.vv);
        if (m.react > 0)
            decrease_l(session);
        // The reactance as the shortening left it: a pass that went negative lengthens again.
        if (m.react < 0)
            increase_l(session);
    } while (!(m.vv <= m.vv_res));
}
