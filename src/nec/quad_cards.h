#pragma once

#include <QString>
#include <QStringList>

// The seventeen cards of the two-loop model, with every number already turned
// into the text it is written as. The solver deck and the model file write
// the same cards with different number forms.
struct QuadCardValues {
    QString l, lp, s, f, wire;
    QString minus_l, minus_lp;          // -l and -lp
    QString l_up, l_down;               // l + h and -l + h
    QString lp_up, lp_down;             // lp + h and -lp + h
};

QStringList quad_cards(const QuadCardValues& v);
