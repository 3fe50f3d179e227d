#pragma once

#include "tolerance/tolerance_result.h"

#include <QByteArray>

// A tolerance study as the command line prints it: a report for people, one
// JSON object, or one CSV table (section, dimension, figure, value).
QByteArray format_tolerance_text(const ToleranceResult& result);
QByteArray format_tolerance_json(const ToleranceResult& result);
QByteArray format_tolerance_csv(const ToleranceResult& result);
