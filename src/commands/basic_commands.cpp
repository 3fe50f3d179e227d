/*
 * Moves numbers between the session's boxes and its model state for the two commands that do no
 * searching. One computes dimensions from the frequency box and writes them to the other boxes;
 * the other reads all four back and evaluates.
 */
#include "commands/basic_commands.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "design/precalc.h"
#include "evaluation/solver_run.h"
#include "model/box_table.h"
#include "model/session.h"

#include <cmath>

void pre_calc_quad(Session& session)
{
    ModelState& m = session.m;
    m.f = number_from_text(session.box(Box::Text9));
    if (m.f == 0)
        throw CommandError(
            QStringLiteral("Division by zero: the frequency is 0, so no starting dimensions can be computed."));
    // A tiny frequency passes the zero test yet can overflow the division: 37.74 / 1e-310 is
    // infinite. Throwing here leaves the dimensions and boxes as they were, though m.f is already
    // set.
    if (!std::isfinite(m.f) || !std::isfinite(kPrecalcDriven / m.f))
        throw CommandError(
            QStringLiteral("%1 reads as %2, which gives no finite starting dimensions. Type an ordinary number there.")
                .arg(box_in_sentence(Box::Text9), general_text(m.f)));
    const QuadDesign start = precalc_design(m.f, 0);
    m.l = start.driven;
    m.lp = start.second;
    m.s = start.spacing;
    session.set_box(Box::Text6, pattern_text(m.lp, u"###.000"));
    session.set_box(Box::Text5, pattern_text(m.l, u"###.000"));
    session.set_box(Box::Text7, pattern_text(m.s, u"###.000"));
}

void run_once(Session& session)
{
    ModelState& m = session.m;
    m.f = number_from_text(session.box(Box::Text9));
    m.l = number_from_text(session.box(Box::Text5));
    m.lp = number_from_text(session.box(Box::Text6));
    m.s = number_from_text(session.box(Box::Text7));
    evaluate(session);
}
