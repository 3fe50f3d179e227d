#pragma once

#include <QList>
#include <QString>

// What a problem is about: one input of the antenna or of its installation,
// and for a band's or a loop's own number which band and which loop (by
// index; -1 where it does not apply). A window maps it to the box that shows
// the input, the command line to the option that sets it.
enum class Field {
    Antenna,   // the whole value (no band, no loop of its own)
    Frequency, // of a band
    Radius,    // of the wire
    HalfSide,  // of a loop
    Position,  // of a loop along the boom
    Roles,     // of a band's loops: which one is driven
    Height,
    Permittivity,
    Conductivity,
    WireConductivity,
};

struct FieldId {
    Field field = Field::Antenna;
    int band = -1;
    int loop = -1;

    bool operator==(const FieldId& other) const
    {
        return field == other.field && band == other.band && loop == other.loop;
    }
    bool operator!=(const FieldId& other) const { return !(*this == other); }
};

// One problem: what it is about and the one sentence, with its cause, that
// the user reads.
struct Problem {
    FieldId field;
    QString sentence;
};

// The sentences one after another, separated by a space.
QString problems_text(const QList<Problem>& problems);
