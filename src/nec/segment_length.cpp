/*
 * Derives the longest segment from the larger loop and warns when it is too long for the
 * wavelength.
 */
#include "nec/segment_length.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

double longest_segment(const QuadDesign& design)
{
    // The design holds half sides: 2.75 and 2.5 give 2 * 2.75 / 11 = 0.5 m.
    return 2 * std::max(std::fabs(design.driven), std::fabs(design.second)) / kSegmentsPerSide;
}

QString segment_warning(const QuadDesign& design)
{
    // The negated test also catches NaN.
    if (!(design.frequency > 0) || !std::isfinite(design.frequency))
        return {};
    const double tenth = design.wavelength() / 10;
    const double segment = longest_segment(design);
    if (!std::isfinite(segment) || !(segment > tenth))
        return {};
    // Short enough for four lines in the window's Results frame.
    return QStringLiteral("Segments of %1 m exceed a tenth of a wavelength: results may mean nothing.")
        .arg(QLocale::c().toString(segment, 'g', 3));
}
