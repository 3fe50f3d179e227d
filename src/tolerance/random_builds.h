#pragma once

#include "tolerance/dimensions.h"
#include "tolerance/tolerance_input.h"

#include <QList>

// Each random build's errors in units of their tolerance: one per loop side
// and per loop position (dimensions_of's order, the radius left out: the
// wire is as the reel gives it). Uniform in (-1, 1), or normal with a
// standard deviation of 1/2. The same seed gives the same errors on every
// machine: the generator (mt19937) and both transforms are fixed here, not
// left to the library's distributions.
QList<QList<double>> unit_errors(int builds, int dimensions, quint32 seed, ErrorDistribution distribution);

// The antenna as built with these errors: each side off by its unit error
// times errors.side, each position by its unit error times errors.position.
Antenna built(const Antenna& design, const QList<Dimension>& dimensions, const QList<double>& unit,
              const BuildErrors& errors);

// The side and position dimensions of the antenna, which the builds vary.
QList<Dimension> build_dimensions(const Antenna& antenna);
