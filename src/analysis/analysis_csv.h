#pragma once

#include "analysis/analysis_types.h"

#include <QByteArray>

// The results as CSV: one header row, then one row per sweep frequency or
// pattern direction. SI units (Hz, ohm, dB, dBi; angles in degrees), dot
// decimals, LF line ends.
QByteArray sweep_csv(const AnalysisResult& result);
QByteArray pattern_csv(const AnalysisResult& result);
