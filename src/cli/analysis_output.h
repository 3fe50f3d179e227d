#pragma once

#include "analysis/analysis_types.h"
#include "cli/analysis_run.h"
#include "cli/batch_commands.h"

#include <QByteArray>
#include <QString>

// An analysis printed: plain text (the model, for a sweep a table of its
// points, then the figures the analysis window writes under its plots),
// one JSON object, or the CSV the analysis window exports. Values the report
// did not give as numbers, or an SWR that is infinite, are null in JSON.
// A measurement set beside a sweep adds its resonances and the trim advice:
// in JSON measured_resonance and model_resonance (MHz, null without one) and
// trim_driven_side (metres per side, + to lengthen; null without advice).
QByteArray format_analysis_text(AnalysisKind kind, const AnalysisResult& result,
                                const MeasurementOutcome* measurement = nullptr);
QByteArray format_analysis_json(AnalysisKind kind, const AnalysisResult& result,
                                const MeasurementOutcome* measurement = nullptr);
QByteArray format_analysis_csv(AnalysisKind kind, const AnalysisResult& result);
