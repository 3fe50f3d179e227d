#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// How text becomes a number and a number becomes text. The decimal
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

// The pattern text, with as many more decimals as the value needs to read
// back as itself (up to the 15 significant digits every number form keeps):
// 14.1235 by "###.000" is 14.1235, 0.00081 by "###.0000" is .00081, and
// 14.15 stays 14.150.
QString exact_pattern_text(double value, QStringView pattern);

// General text with one space before a non-negative number and one after.
QString deck_text(double value);

// Fixed decimals, as QString::number(value, 'f', decimals) gives them.
QString fixed_text(double value, int decimals);

// A frequency in MHz with fixed decimals and its unit: "14.175 MHz".
QString mhz_text(double mhz, int decimals = 3);

// The one rule of decimal input in every window, as a line for a field's tooltip.
QString decimal_point_rule();

// Whether the text would read as a number with its one comma for a point
// ("13,9"): then what to type instead, as a sentence after a space
// (" Type 13.9: ..."); otherwise empty text.
QString decimal_comma_hint(QStringView text);

// The sentence for a field whose text is not a number: "<name> is not a
// number: "<text>"." and the decimal comma hint.
QString not_a_number_sentence(const QString& name, QStringView text);
