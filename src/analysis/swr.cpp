#include "analysis/swr.h"

#include <cmath>
#include <limits>

namespace {

bool usable(std::complex<double> zl, double z0)
{
    return std::isfinite(zl.real()) && std::isfinite(zl.imag()) && std::isfinite(z0) && z0 > 0;
}

} // namespace

double reflection_magnitude(std::complex<double> zl, double z0)
{
    if (!usable(zl, z0))
        return std::numeric_limits<double>::quiet_NaN();
    const double sum = std::abs(zl + z0);
    return sum == 0 ? std::numeric_limits<double>::infinity() : std::abs(zl - z0) / sum;
}

double swr(std::complex<double> zl, double z0)
{
    if (!usable(zl, z0))
        return std::numeric_limits<double>::quiet_NaN();
    // (1 + |G|) / (1 - |G|) multiplied through by |zl + z0|: the same value
    // without the rounding of the division, so a load of 2 z0 gives exactly 2.
    const double sum = std::abs(zl + z0);
    const double difference = std::abs(zl - z0);
    if (difference >= sum)
        return std::numeric_limits<double>::infinity();
    return (sum + difference) / (sum - difference);
}
