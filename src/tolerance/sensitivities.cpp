/*
 * Differentiates a design's figures numerically against its dimensions. sensitivity_builds() makes
 * the changed antennas, the caller has them evaluated, and sensitivities() takes the figures back
 * in the same order. The pairing rests on position alone: builds 2d and 2d + 1 belong to dimension
 * d.
 */
#include "tolerance/sensitivities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The step each way, in the dimension's own measure (metres, or a fraction of the radius).
double step_of(const Dimension& dimension)
{
    return dimension.kind == DimensionKind::Radius ? kRadiusStep : kLengthStep;
}

// Centimetres of the dimension in one step.
double step_cm(const Antenna& design, const Dimension& dimension)
{
    return dimension.kind == DimensionKind::Radius ? 100 * design.radius * kRadiusStep : 100 * kLengthStep;
}

// Centimetres of the dimension a builder may be off by.
double tolerance_cm(const Antenna& design, const Dimension& dimension, const BuildErrors& errors)
{
    // BuildErrors holds no error for the radius, so it falls through to the same 10 % that
    // step_cm() uses.
    switch (dimension.kind) {
    case DimensionKind::Side: return 100 * errors.side;
    case DimensionKind::Position: return 100 * errors.position;
    case DimensionKind::Radius: break;
    }
    return 100 * design.radius * kRadiusStep;
}

} // namespace

QList<Antenna> sensitivity_builds(const Antenna& design, const QList<Dimension>& dimensions)
{
    QList<Antenna> builds;
    for (const Dimension& dimension : dimensions) {
        builds.append(changed(design, dimension, -step_of(dimension)));
        builds.append(changed(design, dimension, step_of(dimension)));
    }
    return builds;
}

QList<Sensitivity> sensitivities(const Antenna& design, const QList<Dimension>& dimensions,
                                 const QList<BuildFigures>& figures, const BuildErrors& errors)
{
    QList<Sensitivity> rows;
    for (Figure figure : kFiguresByWeight) {
        QList<Sensitivity> of_figure;
        for (qsizetype d = 0; d < dimensions.size(); ++d) {
            const BuildFigures& smaller = figures.at(2 * d);
            const BuildFigures& larger = figures.at(2 * d + 1);
            // NaN carries through the multiplication into over_tolerance. With both builds
            // computed, a figure going from 20.0 to 19.4 between 5 mm less and 5 mm more gives
            // -0.6 per cm, and a side tolerance of 5 mm then makes -0.3.
            Sensitivity row{dimensions[d], figure, std::numeric_limits<double>::quiet_NaN(), 0};
            if (smaller.computed && larger.computed)
                row.per_cm = (larger[figure] - smaller[figure]) / (2 * step_cm(design, dimensions[d]));
            row.over_tolerance = row.per_cm * tolerance_cm(design, dimensions[d], errors);
            of_figure.append(row);
        }
        // NaN compares false with everything, so without a branch of its own the sort would not
        // get a valid ordering. Size counts, not sign: -0.3 comes before 0.2.
        std::stable_sort(of_figure.begin(), of_figure.end(), [](const Sensitivity& a, const Sensitivity& b) {
            if (std::isnan(a.over_tolerance) || std::isnan(b.over_tolerance))
                return !std::isnan(a.over_tolerance) && std::isnan(b.over_tolerance);
            return std::fabs(a.over_tolerance) > std::fabs(b.over_tolerance);
        });
        rows += of_figure;
    }
    return rows;
}
