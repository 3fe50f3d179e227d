#pragma once

#include "analysis/analysis_types.h"

#include <QByteArray>
#include <QString>

// An analysis printed: plain text (the model, for a sweep a table of its
// points, then the figures the analysis window writes under its plots),
// one JSON object, or the CSV the analysis window exports. Values the report
// did not give as numbers, or an SWR that is infinite, are null in JSON.
QByteArray format_analysis_text(const QString& command, const AnalysisResult& result);
QByteArray format_analysis_json(const QString& command, const AnalysisResult& result);
QByteArray format_analysis_csv(const QString& command, const AnalysisResult& result);
