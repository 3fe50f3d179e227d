#include "design/quad_design.h"

#include "base/number_forms.h"

QString design_summary(const QuadDesign& design)
{
    return QStringLiteral("%1 MHz, wire radius %2 m, half sides %3 m (driven) and %4 m (%5), spacing %6 m")
        .arg(general_text(design.frequency), general_text(design.radius), general_text(design.driven),
             general_text(design.second),
             design.second_is_reflector() ? QStringLiteral("reflector") : QStringLiteral("director"),
             general_text(design.spacing));
}
