#include "analysis/wire_gauge.h"

#include <cmath>

double awg_diameter_mm(int gauge)
{
    return 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0);
}

QString awg_name(int gauge)
{
    if (gauge <= 0)
        return QStringLiteral("%1/0").arg(1 - gauge);
    return QString::number(gauge);
}

WireGauge nearest_awg(double diameter_mm)
{
    // One step past either edge takes part in the search, so that a wire much
    // thicker or thinner than the table says so instead of posing as its edge.
    int best = kThickestGauge - 1;
    double best_distance = std::fabs(diameter_mm - awg_diameter_mm(best));
    for (int n = kThickestGauge; n <= kThinnestGauge + 1; ++n) {
        const double distance = std::fabs(diameter_mm - awg_diameter_mm(n));
        if (distance < best_distance) {
            best = n;
            best_distance = distance;
        }
    }
    WireGauge result;
    if (best < kThickestGauge) {
        result.gauge = kThickestGauge;
        result.fit = WireGauge::Fit::ThickerThanTable;
    } else if (best > kThinnestGauge) {
        result.gauge = kThinnestGauge;
        result.fit = WireGauge::Fit::ThinnerThanTable;
    } else {
        result.gauge = best;
    }
    result.diameter_mm = awg_diameter_mm(result.gauge);
    return result;
}
