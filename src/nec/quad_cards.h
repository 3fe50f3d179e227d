#pragma once

#include <QString>
#include <QStringList>

// The pattern card of a single evaluation: theta 90 degrees, phi 0 and 180,
// the two directions along the boom.
inline constexpr char kBoomPatternCard[] = "RP 0,1,2,1000,90,0,0,180,0,1000,";

// The cards of the two-loop model, with every number already turned into the
// text it is written as. The solver deck and the model file write the same
// cards with different number forms.
struct QuadCardValues {
    QString l, lp, s, f, wire;
    QString minus_l, minus_lp; // -l and -lp
    QString l_up, l_down;      // l + h and -l + h
    QString lp_up, lp_down;    // lp + h and -lp + h

    // The frequency card steps linearly from f: more than one frequency
    // writes the step after it.
    int f_count = 1;
    QString f_step;
    // Whole "RP" lines, in order; each one asks for one pattern table.
    QStringList pattern_cards = {QString::fromLatin1(kBoomPatternCard)};
};

QStringList quad_cards(const QuadCardValues& v);
