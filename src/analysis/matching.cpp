#include "analysis/matching.h"

#include <cmath>

double standing_wave_ratio(std::complex<double> z, double z0)
{
    const double towards = std::abs(z + z0);
    const double away = std::abs(z - z0);
    if (std::isnan(towards) || std::isnan(away))
        return std::nan("");
    if (away >= towards)
        return HUGE_VAL;
    return (towards + away) / (towards - away);
}

std::complex<double> quarter_wave_input(std::complex<double> zl, double zq, double f, double f0)
{
    const double bl = M_PI / 2 * (f / f0);
    const std::complex<double> j(0, 1);
    const double c = std::cos(bl);
    const double s = std::sin(bl);
    return zq * (zl * c + j * zq * s) / (zq * c + j * zl * s);
}
