/*
 * Compares two designs number by number with a relative tolerance, and words a design as one line
 * of text.
 */
#include "design/quad_design.h"

#include "base/number_forms.h"

#include <algorithm>
#include <cmath>

namespace {

bool same(double a, double b)
{
    // The tolerance scales with the larger magnitude: near 14.15 MHz, differences up to about
    // 1.4e-8 pass. Two zeros are equal because 0 <= 0 holds, while a NaN equals nothing, itself
    // included.
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

bool same_dimensions(const QuadDesign& a, const QuadDesign& b)
{
    return same(a.frequency, b.frequency) && same(a.radius, b.radius) && same(a.driven, b.driven)
        && same(a.second, b.second) && same(a.spacing, b.spacing);
}

bool same_model(const QuadDesign& a, const QuadDesign& b)
{
    return same_dimensions(a, b) && a.installation == b.installation;
}

QString design_summary(const QuadDesign& design)
{
    return QStringLiteral("%1 MHz, wire radius %2 m, half sides %3 m (driven) and %4 m (%5), spacing %6 m")
        .arg(general_text(design.frequency), general_text(design.radius), general_text(design.driven),
             general_text(design.second),
             design.second_is_reflector() ? QStringLiteral("reflector") : QStringLiteral("director"),
             general_text(design.spacing));
}
