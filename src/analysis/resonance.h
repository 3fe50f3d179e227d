#pragma once

#include "analysis/touchstone.h"

#include <QList>
#include <optional>

// Where a sweep of feed impedances (measured or modelled) resonates.
struct Resonances {
    // Where the reactance passes through zero, interpolated between the two
    // points around it; of several, the one nearest the lowest SWR.
    std::optional<double> zero_reactance; // MHz
    // The lowest SWR on Z0 and its frequency (refined between the points
    // around it); a lowest point at either end of the sweep is no minimum.
    std::optional<double> lowest_swr; // MHz
    double lowest_swr_value = 0;
    // The sweep's lowest SWR and where it lies, minimum or not.
    double least_swr = 0;
    double least_swr_frequency = 0; // MHz
};

// Frequencies ascend. z0 in ohms. No points give no resonance.
Resonances find_resonances(const QList<ImpedancePoint>& points, double z0);

// Which kind of resonance a comparison goes by: zero reactance where the
// reactance crosses zero, the lowest SWR where it never does.
enum class ResonanceKind { ZeroReactance, LowestSwr };

// The resonance of that kind, when the sweep has one.
std::optional<double> resonance_of(const Resonances& resonances, ResonanceKind kind);

// The kind the measurement shows (zero reactance when it has it), or nothing
// when it shows neither.
std::optional<ResonanceKind> resonance_kind(const Resonances& measured);

// The modelled sweep's points as impedance points.
QList<ImpedancePoint> impedance_points(const QList<SweepPoint>& sweep);
