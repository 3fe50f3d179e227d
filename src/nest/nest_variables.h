#pragma once

#include "design/antenna.h"
#include "nest/nest_input.h"
#include "optimize/score.h"

#include <QList>

// A loop of the antenna: its band and its index in the band.
struct LoopIndex {
    int band = 0;
    int loop = 0;

    bool operator==(const LoopIndex& o) const { return band == o.band && loop == o.loop; }
};

// One free variable of the whole antenna's design, in units that make the
// same step mean about the same everywhere: a loop's size as a fraction of
// its half side; a move along the boom in wavelengths (of its band, or for
// a plane of several bands' loops of the shortest), positive away from the
// driven loop (a reflector further behind, a director further ahead, a
// band's driven loop ahead).
struct NestVariable {
    // A loop's size, a band's place (all its loops), or the distance of some
    // loops from the one before them towards the driven loop.
    enum class Kind { Size, Place, Distance };
    Kind kind = Kind::Size;
    QList<LoopIndex> loops; // the loop sized, or every loop the move carries
    double metres = 0;      // of a unit: the half side, or the wavelength
    double sign = 1;        // of the move in x for +1
};

// The variables of the antenna as the spreaders hold its loops: every loop's
// size; with sloping spreaders each band's place along the boom (all its
// loops; the first band's too, though only the distances count: a search
// along one variable at a time then moves it against all the others at
// once) and each other loop's distance from the loop behind it towards the
// driven loop (the loops beyond it move with it); with straight spreaders
// the distance of each element's plane from the plane before it.
QList<NestVariable> nest_variables(const Antenna& antenna, Spreaders spreaders);

// The antenna at x (one value a variable, 0 the antenna as it stands),
// lengths to the millimetre as they are built.
Antenna varied(const Antenna& antenna, const QList<NestVariable>& variables, const Point& x);

// The box the design may search near the antenna in these units: sizes that
// keep a half side within 0.09 to 0.17 wavelengths, distances between a
// band's neighbouring loops within 0.04 to 0.4 wavelengths, a band's driven
// loop within 0.15 wavelengths of the first band's. Each at least reaches 0.
struct VariableBox {
    Point low, high;
};
VariableBox variable_box(const Antenna& antenna, const QList<NestVariable>& variables);
