/*
 * Copies five model values into a design whose installation keeps its default.
 */
#include "model/model_state.h"

QuadDesign design_of(const ModelState& m)
{
    QuadDesign design;
    design.frequency = m.f;
    design.radius = m.wire;
    design.driven = m.l;
    design.second = m.lp;
    design.spacing = m.s;
    return design;
}
