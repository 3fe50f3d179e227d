#pragma once

#include "analysis/length_format.h"
#include "tolerance/tolerance_result.h"

#include <QString>

// "±2.5 mm": a tolerance in metres as a builder reads it; in feet and inches
// as a tape reads it, to 1/8 inch ("±7/8″", "exact" when that rounds to 0).
QString tolerance_mm_text(double metres);
QString tolerance_length_text(double metres, LengthUnits units);

// "F/B at or above 13.95 dB and SWR at or below 2": the limits a build must
// keep (the target to the hundredth of a dB, as the F/B figures are read).
QString limits_words(const ToleranceResult& result);

// "14.000-14.350 MHz": the band's edges.
QString band_edges_text(const BandInput& band);

// The answer a builder wants, one sentence: "Cut every loop's side within
// ±2.5 mm (boom positions within ±20 mm) to keep F/B at or above 13.9 dB and
// SWR at or below 2 across 14.000-14.350 MHz in 95 % of builds.", or why no
// tolerance does.
QString answer_sentence(const ToleranceResult& result, LengthUnits units = LengthUnits::Metres);

// "the reflector's side: -2.1 dB lowest F/B per cm"; a change not computed
// says so.
QString sensitivity_sentence(const Antenna& antenna, const Sensitivity& row);

// A figure's value with its unit, to the decimals it is read to ("16.95 dB",
// "1.85", "14.821 MHz", "-53.8 Ω").
QString figure_text(Figure figure, double value);
