/*
 * Works out the two-loop starting design from l, rounding each length separately; the installation
 * keeps its defaults.
 */
#include "design/precalc.h"

#include "base/number_forms.h"

QuadDesign precalc_design(double frequency, double radius)
{
    const double l = kPrecalcDriven / frequency;
    QuadDesign d;
    d.frequency = frequency;
    d.radius = radius;
    d.driven = pattern_rounded(l, u"###.000");
    d.second = pattern_rounded(1.056 * l, u"###.000");
    d.spacing = pattern_rounded(1.125 * l, u"###.000");
    return d;
}
