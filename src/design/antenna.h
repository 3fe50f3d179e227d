#pragma once

#include "design/installation.h"
#include "design/quad_design.h"

#include <QList>
#include <QString>
#include <optional>

// The antenna as any number of square loops on one boom, for one band or
// several: the value that decks, the evaluator and the designs for several
// elements and nested bands take. Frequencies in MHz, lengths in metres.

enum class LoopRole { Reflector, Driven, Director };

// One square loop in the plane across the boom (x = position), centred on
// the boom at the antenna's height.
struct QuadLoop {
    LoopRole role = LoopRole::Driven;
    double half_side = 0;
    double position = 0; // along the boom, the x axis

    bool operator==(const QuadLoop& o) const
    {
        return role == o.role && half_side == o.half_side && position == o.position;
    }
};

// One band: its design frequency and its loops, exactly one of them driven.
struct AntennaBand {
    double frequency = 0;
    QList<QuadLoop> loops;

    bool operator==(const AntennaBand& o) const { return frequency == o.frequency && loops == o.loops; }
    // The index of the first driven loop; -1 when there is none.
    int driven() const;
};

// The forward direction follows from the roles, not from the sign of the
// positions: away from the reflector, towards the directors. Antennas built
// anew stand forward positive (the reflector behind, at negative x); the
// two-element model keeps its second loop at +spacing, so forward is -x when
// that loop is a reflector.
struct Antenna {
    QList<AntennaBand> bands;
    double radius = 0;         // of the wire
    Installation installation; // ground, height and the wire's material

    // The loops' centres: at the installation's height over a ground; in free
    // space half a wavelength of the first band up, which only shifts the
    // structure.
    double height() const;
    int loop_count() const;

    bool operator==(const Antenna& o) const
    {
        return bands == o.bands && radius == o.radius && installation == o.installation;
    }
    bool operator!=(const Antenna& o) const { return !(*this == o); }
};

// The phi of the band's forward direction along the boom: 180 when its
// reflector stands at or ahead of its driven loop in x, or a director
// behind it; 0 otherwise (a lone driven loop faces +x).
double forward_phi(const AntennaBand& band);

// The two-element model as an antenna of one band: the driven loop at
// position 0, the second loop at +spacing, a reflector when it is at least as
// large as the driven loop and a director otherwise (as the model reads it).
Antenna antenna_of(const QuadDesign& design);

// The reverse, for an antenna of that shape: one band of one driven loop and
// one other loop whose role agrees with its size. The spacing is the
// distance between the two (the model's figures do not depend on where it
// stands on the boom nor on which way the boom points). Nothing otherwise.
std::optional<QuadDesign> quad_design_of(const Antenna& antenna);

// "reflector", "driven loop", "director"; with several directors in the band
// "director 2" (counted in the order of the band's loops).
QString loop_name(const AntennaBand& band, int loop);

// The loop named in a sentence: its name, and with several bands the band's
// frequency ("the director of the 21.225 MHz band").
QString loop_words(const Antenna& antenna, int band, int loop);
