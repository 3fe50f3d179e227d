#include "evaluation/no_result_cause.h"

#include "model/model_state.h"

QString no_result_cause(const ModelState& m)
{
    // A box that holds no number reads as 0, so letters typed into a half
    // side give a loop of zero size too.
    if (m.l == 0)
        return QStringLiteral("a loop of zero size: the driven loop's half side is 0 "
                              "(a box that holds no number reads as 0)");
    if (m.lp == 0)
        return QStringLiteral("a loop of zero size: the second loop's half side is 0 "
                              "(a box that holds no number reads as 0)");
    if (m.wire <= 0)
        return QStringLiteral("a wire radius of 0 or less");
    if (m.s == 0)
        return QStringLiteral("both loops in one plane (spacing 0)");
    return QStringLiteral("a degenerate model, for instance wires that touch or cross");
}
