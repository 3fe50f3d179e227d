/*
 * Writes lengths for the builder as metres with centimetres or as feet and inches, in a full and a
 * short form. Each form rounds once to whole millimetres or eighths of an inch and splits that
 * integer, so carries come out right and no part is rounded on its own.
 */
#include "analysis/length_format.h"

#include <cmath>

namespace {

// A sign only for a value that is still below zero once rounded.
QString sign_of(long long rounded)
{
    return rounded < 0 ? QStringLiteral("-") : QString();
}

} // namespace

QString metres_text(double metres)
{
    // llround has no defined result for infinity or NaN, so these are written as they are.
    if (!std::isfinite(metres))
        return QString::number(metres);
    // Both figures come from the same rounded millimetres, so they always agree.
    const long long mm = std::llround(metres * 1000);
    // The sign is written separately, so the parts are split from the magnitude. -0.0004 m rounds
    // to 0 and reads "0.000 m (0.0 cm)"; 5.291 m reads "5.291 m (529.1 cm)".
    const long long magnitude = std::llabs(mm);
    return QStringLiteral("%1%2.%3 m (%1%4.%5 cm)")
        .arg(sign_of(mm))
        .arg(magnitude / 1000)
        .arg(magnitude % 1000, 3, 10, QLatin1Char('0'))
        .arg(magnitude / 10)
        .arg(magnitude % 10);
}

QString feet_inches_text(double inches)
{
    if (!std::isfinite(inches))
        return QString::number(inches);
    // Rounding the whole length to eighths first carries 11.95 in to 1 ft 0 in.
    const long long eighths = std::llround(inches * 8);
    const long long magnitude = std::llabs(eighths);
    // A foot is 96 eighths. 156.75 in is 1254 eighths: 13 feet, with 6 eighths left.
    const long long feet = magnitude / 96;
    const long long whole_inches = (magnitude % 96) / 8;
    long long numerator = magnitude % 8;
    long long denominator = 8;
    // Reduces the fraction: 6/8 becomes 3/4. A numerator of 0 must be kept out, since it stays
    // even for ever.
    while (numerator != 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    // The whole inches are written even when 0 ("13′ 0 3/4″"), as a tape reads.
    QString inch_part = QString::number(whole_inches);
    if (numerator != 0)
        inch_part += QStringLiteral(" %1/%2").arg(numerator).arg(denominator);
    return sign_of(eighths) + QString::number(feet) + QStringLiteral("\u2032 ") + inch_part + QStringLiteral("\u2033");
}

QString length_text(double metres, LengthUnits units)
{
    return units == LengthUnits::Metres ? metres_text(metres) : feet_inches_text(metres / kMetresPerInch);
}

QString short_length_text(double metres, LengthUnits units)
{
    // The sign is dropped, so a caller that needs the direction has to state it.
    const double magnitude = std::fabs(metres);
    if (units == LengthUnits::Metres) {
        const long long mm = std::llround(magnitude * 1000);
        // A length that rounds to nothing gives an empty string, here and in inches below, which
        // the caller can test for.
        return mm == 0 ? QString() : QStringLiteral("%1.%2 cm").arg(mm / 10).arg(mm % 10);
    }
    const double inches = magnitude / kMetresPerInch;
    const long long eighths = std::llround(inches * 8);
    if (eighths == 0)
        return QString();
    // From one foot on the full form takes over. Testing the rounded eighths sends 11.95 in there
    // as well, as 1 ft 0 in.
    if (eighths >= 96)
        return feet_inches_text(inches);
    long long numerator = eighths % 8;
    long long denominator = 8;
    while (numerator != 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    // Unlike the full form, this leaves out whole inches of 0, so 0.75 in reads "3/4″".
    QString text = eighths >= 8 ? QString::number(eighths / 8) : QString();
    if (numerator != 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(" "))
            + QStringLiteral("%1/%2").arg(numerator).arg(denominator);
    return text + QStringLiteral("\u2033");
}

QString units_word(LengthUnits units)
{
    return units == LengthUnits::FeetInches ? QStringLiteral("feet-inches") : QStringLiteral("metres");
}

std::optional<LengthUnits> units_of_word(const QString& word)
{
    // Compares with the words units_word() writes, so the two stay inverse to each other. The
    // match is exact, including case.
    for (LengthUnits units : {LengthUnits::Metres, LengthUnits::FeetInches})
        if (word == units_word(units))
            return units;
    return std::nullopt;
}
