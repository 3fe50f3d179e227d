#include "commands/optimising_commands.h"

#include "base/number_forms.h"
#include "commands/reactance_tuning.h"
#include "commands/second_loop_search.h"
#include "evaluation/solver_run.h"
#include "model/session.h"

namespace {

enum class SecondLoop { Reflector, Director };

// One of the three second-loop searches: opt_lp_ref, opt_lp_dir, opt_lp_ref_gain.
using Search = void (*)(Session&);

void set_up_and_search(Session& session, SecondLoop start, Search search)
{
    ModelState& m = session.m;
    m.vv = 1.05;
    m.dir = -1;
    m.f = number_from_text(session.box(Box::Text9));
    m.l = number_from_text(session.box(Box::Text5));
    // The second loop starts from the driven loop; its box is not read.
    m.lp = start == SecondLoop::Reflector ? 1.2 * m.l : m.l / 1.2;
    // A start the installation cannot hold starts at its edge instead.
    if (const std::optional<double> ceiling = second_loop_ceiling(session); ceiling && m.lp > *ceiling)
        m.lp = *ceiling;
    m.s = number_from_text(session.box(Box::Text7));
    evaluate(session);
    search(session);
}

void tuned(Session& session, SecondLoop start, Search search)
{
    opt_x(session);
    set_up_and_search(session, start, search);
    opt_x(session); // reads the searched second loop back from its box
}

} // namespace

void opt_fb(Session& session)
{
    set_up_and_search(session, SecondLoop::Reflector, opt_lp_ref);
}

void opt_fb_dir(Session& session)
{
    set_up_and_search(session, SecondLoop::Director, opt_lp_dir);
}

void opt_gain(Session& session)
{
    set_up_and_search(session, SecondLoop::Reflector, opt_lp_ref_gain);
}

void fb_ref_all(Session& session)
{
    tuned(session, SecondLoop::Reflector, opt_lp_ref);
}

void gain_ref_all(Session& session)
{
    tuned(session, SecondLoop::Reflector, opt_lp_ref_gain);
}

void fb_dir_all(Session& session)
{
    tuned(session, SecondLoop::Director, opt_lp_dir);
}
