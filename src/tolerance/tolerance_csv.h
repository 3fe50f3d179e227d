#pragma once

#include "tolerance/tolerance_result.h"

#include <QByteArray>

// The study as one CSV table with a header row, as the command line's --csv
// and the tolerance window's export write it: "section,dimension,figure,value"
// with a row per sensitivity (per_cm), the design's figures and the builds'
// 5th percentile, median and 95th percentile (design, p5, median, p95), the
// share of builds within the limits and the side tolerance in mm (empty when
// none keeps them).
QByteArray tolerance_csv(const ToleranceResult& result);
