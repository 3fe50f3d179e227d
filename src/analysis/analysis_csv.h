#pragma once

#include "analysis/analysis_types.h"

#include <QByteArray>

// The results as CSV: one header row naming each column's unit (MHz, ohm,
// dB, dBi, degrees; see analysis_fields.h), then one row per sweep frequency
// or pattern direction. Dot decimals, LF line ends.
QByteArray sweep_csv(const AnalysisResult& result);
QByteArray pattern_csv(const AnalysisResult& result);
