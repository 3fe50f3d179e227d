#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The four ways text becomes a number and a number becomes text. The decimal
// point is always "." whatever the locale.

// The longest leading part of the text that forms a decimal number (sign,
// digits, one point, exponent); blanks inside are skipped; no number gives 0.
double number_from_text(QStringView text);

// The whole text, apart from blanks at either end, taken as a decimal number;
// nothing when any of it is not part of the number (or it is empty).
std::optional<double> strict_number(QStringView text);

// Rounded to 15 significant digits, plain decimal, no trailing zeros.
QString general_text(double value);

// By a fixed pattern such as "###.000", "##0.000", "###.0000" or "##.00000":
// rounded half away from zero on the value's decimal digits.
QString pattern_text(double value, QStringView pattern);

// The number that the pattern text of the value reads as.
double pattern_rounded(double value, QStringView pattern);

// General text with one space before a non-negative number and one after.
QString deck_text(double value);
