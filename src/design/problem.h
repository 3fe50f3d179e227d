#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
// the user reads. Every check gives its problems so: the antenna's about one
// of its inputs (FieldId), a window's form about one of its own fields (a
// band's edges, a sweep's points), so that the window marks that field.
template <class About>
struct ProblemAbout {
    About field;
    QString sentence;
};
using Problem = ProblemAbout<FieldId>;

// The sentences one after another, separated by a space.
QString problems_text(const QList<Problem>& problems);

// The sentences, one per line, as the command line writes a form's problems.
template <class About>
QString problem_lines(const QList<ProblemAbout<About>>& problems)
{
    QStringList lines;
    for (const ProblemAbout<About>& problem : problems)
        lines << problem.sentence;
    return lines.join(QLatin1Char('\n'));
}
