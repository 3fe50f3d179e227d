#include "tolerance/random_builds.h"

#include <cmath>
#include <random>

namespace {

// A number in (0, 1) from the generator's next 32 bits.
double open_unit(std::mt19937& generator)
{
    return (double(generator()) + 0.5) / 4294967296.0;
}

// One error in units of the tolerance.
double unit_error(std::mt19937& generator, ErrorDistribution distribution)
{
    if (distribution == ErrorDistribution::Uniform)
        return 2 * open_unit(generator) - 1;
    // Box-Muller, one of the pair; half a standard normal, so that about 95 %
    // of the errors fall within the tolerance.
    const double radius = std::sqrt(-2 * std::log(open_unit(generator)));
    const double angle = 2 * M_PI * open_unit(generator);
    return radius * std::cos(angle) / 2;
}

} // namespace

QList<QList<double>> unit_errors(int builds, int dimensions, quint32 seed, ErrorDistribution distribution)
{
    std::mt19937 generator(seed);
    QList<QList<double>> errors;
    errors.reserve(builds);
    for (int b = 0; b < builds; ++b) {
        QList<double> build;
        build.reserve(dimensions);
        for (int d = 0; d < dimensions; ++d)
            build.append(unit_error(generator, distribution));
        errors.append(build);
    }
    return errors;
}

QList<Dimension> build_dimensions(const Antenna& antenna)
{
    QList<Dimension> dimensions = dimensions_of(antenna);
    dimensions.removeIf([](const Dimension& d) { return d.kind == DimensionKind::Radius; });
    return dimensions;
}

Antenna built(const Antenna& design, const QList<Dimension>& dimensions, const QList<double>& unit,
              const BuildErrors& errors)
{
    Antenna antenna = design;
    for (qsizetype i = 0; i < dimensions.size(); ++i) {
        const double tolerance = dimensions[i].kind == DimensionKind::Side ? errors.side : errors.position;
        antenna = changed(antenna, dimensions[i], unit.value(i) * tolerance);
    }
    return antenna;
}
