#pragma once

#include "nest/nest_input.h"

#include <QList>
#include <QString>
#include <optional>

// The bands of a nest as a builder names them.

// A band around a design frequency (MHz): the amateur band holding it, its
// edges drawn in to lie evenly either side (28.5 in 28.0-29.7 gives
// 28.0-29.0); nothing when no band holds it.
std::optional<NestBand> band_around(double frequency);

// The band between two edges.
NestBand band_between(double low, double high);

// A set on one spider, and its name: "20/15/10", "20/17/15/12/10".
struct NestPreset {
    QString name;
    QList<double> frequencies; // the design frequencies, MHz
};
const QList<NestPreset>& nest_presets();
