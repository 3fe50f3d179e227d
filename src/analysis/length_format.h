#pragma once

#include <QString>
#include <optional>

// How lengths are written for a builder's tape measure.
enum class LengthUnits { Metres, FeetInches };

// The units' word, as the command line, the build sheet's choice and the
// saved settings name them: "metres" or "feet-inches".
QString units_word(LengthUnits units);
// The units a word names; none for another word.
std::optional<LengthUnits> units_of_word(const QString& word);

// Metres to the millimetre, with the same length in centimetres:
// 5.334 gives "5.334 m (533.4 cm)".
QString metres_text(double metres);

// Feet and inches to the nearest 1/8 inch, the fraction in lowest terms, the
// inches always below 12: 11.95 gives "1′ 0″", 30.25 gives "2′ 6 1/4″",
// 0.75 gives "0′ 0 3/4″".
QString feet_inches_text(double inches);

// A length in metres written in the chosen units.
QString length_text(double metres, LengthUnits units);

// A short length (a trim, say) as a tape reads it, without its sign:
// centimetres to the millimetre ("2.3 cm"), or inches to the nearest 1/8
// inch ("7/8″", "1 1/4″"; a foot or more as feet and inches). Empty when it
// rounds to nothing in those units.
QString short_length_text(double metres, LengthUnits units);

inline constexpr double kMetresPerInch = 0.0254;
