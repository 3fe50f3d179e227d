/*
 * Puts a study's numbers into words, with their units and decimals. The short texts for lengths,
 * limits and band edges are the parts answer_sentence() is made of, so a quantity reads the same
 * wherever it appears. sensitivity_sentence() does the same for one row of the sensitivities. The
 * functions keep no state and only read their arguments.
 */
#include "tolerance/tolerance_text.h"

#include "base/number_forms.h"
#include "tolerance/dimensions.h"

#include <cmath>

namespace {

int decimals_of(Figure figure)
{
    switch (figure) {
    case Figure::Resonance: return 3;
    case Figure::Resistance:
    case Figure::Reactance: return 1;
    default: break;
    }
    return 2;
}

} // namespace

QString limits_words(const ToleranceResult& result)
{
    return QStringLiteral("F/B at or above %1 dB and SWR at or below %2")
        .arg(fixed_text(result.target_fb, 2), general_text(result.input.band.swr_limit));
}

QString tolerance_mm_text(double metres)
{
    // Rounds to tenths of a millimetre: 0.0023437 m becomes 23.437, then 23, then 2.3 mm.
    return QStringLiteral("±%1 mm").arg(general_text(std::round(metres * 10000) / 10));
}

QString tolerance_length_text(double metres, LengthUnits units)
{
    if (units == LengthUnits::Metres)
        return tolerance_mm_text(metres);
    const QString inches = short_length_text(metres, units);
    // When no inch text comes back, a lone ± would say nothing, so the word takes its place.
    return inches.isEmpty() ? QStringLiteral("exact") : QStringLiteral("±") + inches;
}

QString band_edges_text(const BandInput& band)
{
    return QStringLiteral("%1-%2 MHz").arg(fixed_text(band.low, 3), fixed_text(band.high, 3));
}

QString figure_text(Figure figure, double value)
{
    // An infinite SWR has no decimals to print, so the word stands alone, without a unit.
    if (std::isinf(value))
        return QStringLiteral("infinite");
    const QString unit = figure_unit(figure);
    const QString number = fixed_text(value, decimals_of(figure));
    return unit.isEmpty() ? number : number + u' ' + unit;
}

QString answer_sentence(const ToleranceResult& result, LengthUnits units)
{
    // The share asked for, not the one reached at the answer's side.
    const QString share = QString::number(std::lround(result.input.share * 100));
    const QString where = QStringLiteral("across %1").arg(band_edges_text(result.input.band));
    const QString positions = tolerance_length_text(result.input.errors.position, units);
    switch (result.answer.kind) {
    case ToleranceAnswer::Kind::DesignFails:
        return QStringLiteral("The design itself does not keep %1 %2: no tolerance does.")
            .arg(limits_words(result), where);
    case ToleranceAnswer::Kind::None:
        return QStringLiteral("Even with every side exact, boom positions within %1 leave fewer than %2 % of builds "
                              "with %3 %4: place the loops more exactly.")
            .arg(positions, share, limits_words(result), where);
    case ToleranceAnswer::Kind::AtLeast:
        return QStringLiteral("Cut every loop's side within %1 or better (boom positions within %2) to keep %3 %4 in "
                              "%5 % of builds: the design forgives more than a tape measure's errors.")
            .arg(tolerance_length_text(result.answer.side, units), positions, limits_words(result), where, share);
    case ToleranceAnswer::Kind::Found: break;
    }
    return QStringLiteral("Cut every loop's side within %1 (boom positions within %2) to keep %3 %4 in %5 % of "
                          "builds.")
        .arg(tolerance_length_text(result.answer.side, units), positions, limits_words(result), where, share);
}

QString sensitivity_sentence(const Antenna& antenna, const Sensitivity& row)
{
    QString dimension = dimension_words(antenna, row.dimension);
    // dimension_words() must give at least one character, as indexing an empty string is out of
    // range.
    dimension[0] = dimension[0].toUpper();
    if (std::isnan(row.per_cm))
        return QStringLiteral("%1: %2 not computed (a build either side gave no finite numbers)")
            .arg(dimension, figure_words(row.figure));
    const QString unit = figure_unit(row.figure);
    // A change gets one decimal more than the figure itself, 3 for an F/B shown with 2, but the
    // resonance keeps its 3.
    const int decimals = decimals_of(row.figure) + (row.figure == Figure::Resonance ? 0 : 1);
    // A radius is not cut by the centimetre: its change is said per 10 %.
    const bool radius = row.dimension.kind == DimensionKind::Radius;
    // For a radius over_tolerance is already the change over 10 %: at a radius of 1 mm that is
    // 0.01 cm, so 12 per cm is said as 0.12. One arg() call replaces all the markers at once, so a
    // % inside an argument is not taken for a marker.
    return QStringLiteral("%1: %2%3 %4 per %5")
        .arg(dimension, fixed_text(radius ? row.over_tolerance : row.per_cm, decimals),
             unit.isEmpty() ? QString() : u' ' + unit, figure_words(row.figure),
             radius ? QStringLiteral("10 %") : QStringLiteral("cm"));
}
