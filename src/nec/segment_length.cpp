#include "nec/segment_length.h"

#include "model/model_state.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

double longest_segment(const ModelState& m)
{
    return 2 * std::max(std::fabs(m.l), std::fabs(m.lp)) / kSegmentsPerSide;
}

QString segment_warning(const ModelState& m)
{
    if (!(m.f > 0) || !std::isfinite(m.f))
        return {};
    const double tenth = 300 / m.f / 10;
    const double segment = longest_segment(m);
    if (!std::isfinite(segment) || !(segment > tenth))
        return {};
    // Short enough for four lines in the window's Results frame.
    return QStringLiteral("Segments of %1 m exceed a tenth of a wavelength: results may mean nothing.")
        .arg(QLocale::c().toString(segment, 'g', 3));
}
