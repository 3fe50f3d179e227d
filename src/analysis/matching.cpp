/*
 * Computes the impedance seen through a lossless line section: at f0, 100 ohms behind 70.7 ohms
 * gives about 50.
 */
#include "analysis/matching.h"

#include <cmath>

std::complex<double> quarter_wave_input(std::complex<double> zl, double zq, double f, double f0)
{
    const double bl = M_PI / 2 * (f / f0);
    const std::complex<double> j(0, 1);
    const double c = std::cos(bl);
    const double s = std::sin(bl);
    return zq * (zl * c + j * zq * s) / (zq * c + j * zl * s);
}
