#pragma once

#include "design/antenna.h"

#include <QList>
#include <QString>

// A dimension of the antenna a builder can get wrong: a loop's side, a
// loop's place on the boom, or the wire's radius.
enum class DimensionKind { Side, Position, Radius };

struct Dimension {
    DimensionKind kind = DimensionKind::Side;
    int band = 0; // of a side or a position
    int loop = 0;

    bool operator==(const Dimension& o) const { return kind == o.kind && band == o.band && loop == o.loop; }
};

// Every loop's side, then every loop's position (band by band, in the
// order of the band's loops), then the radius.
QList<Dimension> dimensions_of(const Antenna& antenna);

// The antenna with the dimension changed by `amount`: metres on a loop's
// whole side (its half side moves by half that) or its position, a fraction
// of the radius (0.1: 10 % thicker).
Antenna changed(const Antenna& antenna, const Dimension& dimension, double amount);

// "side:reflector", "position:director2", "radius"; with several bands the
// band's frequency follows ("side:driven:21.225").
QString dimension_key(const Antenna& antenna, const Dimension& dimension);

// "the reflector's side", "the driven loop's place on the boom", "the wire's
// radius"; with several bands, "the side of the reflector of the 21.225 MHz
// band".
QString dimension_words(const Antenna& antenna, const Dimension& dimension);
