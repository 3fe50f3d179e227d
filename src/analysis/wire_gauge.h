#pragma once

#include <QString>

// American Wire Gauge: d(n) = 0.127 mm x 92^((36 - n) / 39), from 0000 (n = -3,
// written 4/0) to 40.
inline constexpr int kThickestGauge = -3;
inline constexpr int kThinnestGauge = 40;

double awg_diameter_mm(int gauge);

// "4/0", "3/0", "2/0", "1/0", then "1" ... "40".
QString awg_name(int gauge);

struct WireGauge {
    // Where the diameter lies against the table: beyond an edge means nearer to
    // the gauge that the formula would give one step past that edge.
    enum class Fit { InTable, ThickerThanTable, ThinnerThanTable };

    int gauge = kThickestGauge;
    double diameter_mm = 0; // of the gauge, not of the wire
    Fit fit = Fit::InTable;
};

// The gauge of the table whose diameter is nearest to the given one (mm, above
// 0); beyond the table's edges, the edge gauge with its fit set.
WireGauge nearest_awg(double diameter_mm);
