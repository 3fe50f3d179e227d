#pragma once

#include "analysis/analysis_types.h"

#include <QString>
#include <QStringList>
#include <complex>

// The analysis's figures as a reader sees them, for the window and the
// command line alike. Dot decimals, whatever the locale.

// "120.65 - j0.53342 Ω": the parts as the report printed them.
QString impedance_text(std::complex<double> z);

// "14.021 to 14.312 MHz (291 kHz)", with "beyond the sweep" for an edge
// that the sweep does not reach, or "none" with the best value when no point
// qualifies: best_name is e.g. "lowest SWR", best_unit e.g. "" or " dB".
QString band_text(const Band& band, const QString& best_name, const QString& best_unit);

// "Take-off angle 14°: gain 12.43 dBi, F/B 21.3 dB at that elevation,
// vertical beamwidth 13.2° (-3 dB at 8.1° and 21.3°)": the elevation figures
// over a ground. An edge past straight up is named from the back horizon.
QString takeoff_text(const ElevationFigures& figures);

// The figures written under the plots, one line each; over a ground the
// gain and F/B are those at the take-off angle, and the take-off figures
// have a line of their own.
QStringList figure_lines(const AnalysisResult& result);

// The figures of a pattern cut, e.g. "F/B 28.26 dB, worst front-to-rear 17.11 dB".
QString pattern_figures_text(const PatternFigures& figures);

// An SWR with two decimals, or "∞" when the load reflects everything.
QString swr_text(double swr);
