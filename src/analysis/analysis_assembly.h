#pragma once

#include "analysis/analysis_types.h"

#include <QString>

// Turn the solver's parsed reports into the result. Each returns an empty
// text when the report held everything asked for, as finite numbers, and
// otherwise a sentence saying what is missing or wrong.

// Sets result.sweep and the three bands from the sweep report.
QString take_sweep(const QList<FrequencyBlock>& report, AnalysisResult& result);

// Sets result.design, result.azimuth and result.vertical from the pattern report.
QString take_pattern(const QList<FrequencyBlock>& report, AnalysisResult& result);

// The frequencies that the sweep deck asks for.
QList<double> sweep_frequencies(const AnalysisOptions& options);
