#include "model/box_handlers.h"

#include "base/number_forms.h"
#include "model/session.h"

#include <QLocale>
#include <cmath>

void on_box_changed(Session& session, Box box)
{
    switch (box) {
    case Box::Text7: spacing_display_update(session); break;
    case Box::Text9: frequency_changed(session); break;
    case Box::Text12: radius_limit(session); break;
    default: break;
    }
}

void spacing_display_update(Session& session)
{
    const std::optional<double> spacing = strict_number(session.box(Box::Text7));
    const double f = session.m.f;
    if (!spacing || f == 0)
        return;
    const double wavelengths = *spacing / (300 / f);
    session.set_box(Box::Text11, spacing_wavelengths_text(wavelengths));
}

QString spacing_wavelengths_text(double wavelengths)
{
    // A spacing or frequency such as 1e999 gives no number to show.
    if (!std::isfinite(wavelengths))
        return {};
    // Past a million wavelengths the box's pattern would spell out every digit (102 of them for 1e99 m).
    if (std::fabs(wavelengths) >= 1e6)
        return QLocale::c().toString(wavelengths, 'g', 4);
    return pattern_text(wavelengths, u"##0.000");
}

void frequency_changed(Session& session)
{
    session.m.f = strict_number(session.box(Box::Text9)).value_or(0.0);
    spacing_display_update(session);
}

void radius_limit(Session& session)
{
    if (number_from_text(session.box(Box::Text12)) > 0.2)
        session.set_box(Box::Text12, general_text(0.2));
}
