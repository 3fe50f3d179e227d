#pragma once

#include "band/band_design_engine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <complex>

// The design for a band as a reader sees it, for the window and the command
// line alike. Dot decimals, whatever the locale.

// "14.000 to 14.350 MHz, 7 points; reflector; 75 Ω quarter-wave section on
// 50 Ω; SWR limit 2; goal: F/B across the band"
QString band_input_text(const BandInput& input);

// What the designs were evaluated as: "in free space with lossless wire" or
// "as installed: 21.2 m over average ground, copper; gains at the take-off
// angle, 14° elevation" (the angle once the engine has found it).
QString band_installation_text(const BandInput& input, bool angle_found);

// "driven half side 2.693 m, second half side 2.834 m, spacing 3.869 m"
QString band_design_text(const QuadDesign& design);

// The worst values named plainly: "lowest F/B 16.83 dB at 14.000 MHz; lowest
// gain 6.50 dBi at 14.350 MHz; highest SWR 1.58 at 14.350 MHz".
QString worst_values_text(const BandFigures& figures);

// Whether the design meets the limits, or that none did and this is the
// closest, with by how much it misses.
QString verdict_text(const BandDesignResult& result);

// "143 of at most 300 candidates tried; best so far: lowest F/B 16.21 dB"
QString band_progress_text(const BandProgress& progress);

// "SWR 50 Ω λ/4 75 Ω" or "SWR 50 Ω": the heading of the SWR column.
QString swr_heading(const BandInput& input);

// "1.58", or "∞" when everything is reflected.
QString band_swr_text(double swr);

// The decimals of the band's frequencies in every text: three for any usual
// band, more (to the hertz) where its points lie closer than that shows.
int band_frequency_decimals(const BandInput& input);

// Two decimals, dot, a minus sign where negative: "16.83", "-3.52".
QString two_decimals(double value);

// "125.67 - j18.60"
QString impedance_two_decimals(std::complex<double> z);

// The band's points as a table, the design and the model before side by
// side (when that has figures): a header row, then one row per point.
QList<QStringList> band_table(const BandDesignResult& result);
