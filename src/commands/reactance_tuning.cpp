#include "commands/reactance_tuning.h"

#include "base/number_forms.h"
#include "commands/walk_limit.h"
#include "evaluation/solver_run.h"
#include "model/session.h"
#include "nec/segment_length.h"

#include <cmath>
#include <optional>

namespace {

// How the reactance changed on a walk's last step: from `before` to the model's reactance now.
struct LastStep {
    double before = 0;
    double after = 0;
};

// One walk of l by the step factor, while the reactance keeps its sign; its
// last step, if it took one.
std::optional<LastStep> walk_l(Session& session, bool shorten)
{
    ModelState& m = session.m;
    auto keeps_going = [&] { return shorten ? !(m.react < 0) : !(m.react > 0); };
    int steps = 0;
    std::optional<LastStep> last;
    while (keeps_going()) {
        check_walk_limit(
            session, steps,
            shorten ? QStringLiteral("The reactance did not turn negative in %1 steps of shortening the driven loop")
                    : QStringLiteral("The reactance did not turn positive in %1 steps of lengthening the driven loop"));
        m.l = shorten ? m.l / m.vv : m.vv * m.l;
        m.lp = number_from_text(session.box(Box::Text6));
        m.s = number_from_text(session.box(Box::Text7));
        session.set_box(Box::Text5, general_text(m.l));
        const double before = m.react;
        evaluate(session);
        last = LastStep{before, m.react};
        ++steps;
    }
    return last;
}

// Near a zero of the reactance its change over one step is in proportion to
// the step, so a pass, whose step is half the last one's (in logarithm),
// crosses zero with about half the jump. A jump that does not shrink is no
// zero but a leap across one, where the solver's numbers have stopped
// following the length; tuning on to it would only show a meaningless length.
void check_converged(const Session& session, const LastStep& finest, const LastStep& coarser)
{
    const double finest_jump = finest.after - finest.before;
    const double coarser_jump = coarser.after - coarser.before;
    if (!(finest_jump > 0.75 * coarser_jump))
        return;
    QString sentence =
        QStringLiteral("The reactance tuning of the driven loop did not converge: on its finest step the "
                       "reactance still leapt from %1 to %2 ohms, no less than on the step before, "
                       "so it has no zero to tune to.")
            .arg(general_text(finest.before), general_text(finest.after));
    const QString segments = segment_warning(design_of(session.m));
    sentence += segments.isEmpty() ? QStringLiteral(" The model may be far from any resonance of the driven loop.")
                                   : QStringLiteral(" ") + segments;
    throw CommandError(sentence + QStringLiteral(" The boxes show the last step."));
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
    // The zero crossings that ended the last two passes.
    std::optional<LastStep> coarser;
    std::optional<LastStep> finest;
    do {
        m.vv = std::sqrt(m.vv);
        if (m.react > 0)
            walk_l(session, true);
        // The reactance as the shortening left it: a pass that went negative lengthens again.
        if (m.react < 0) {
            coarser = finest;
            finest = walk_l(session, false);
        }
    } while (!(m.vv <= m.vv_res));
    if (finest && coarser)
        check_converged(session, *finest, *coarser);
}
