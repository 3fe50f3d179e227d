#pragma once

#include <QList>
#include <QStringList>

// Several decks as one, for one solver run: each deck's cards in turn, with
// an "NX" card (next structure) in place of the "EN" of every deck but the
// last. The solver solves the structures one after another and reports each
// in turn (split_structures() in nec/report_parser.h parts the report again).
// A solver run costs far less per structure this way than one run a deck.
QStringList structure_deck(const QList<QStringList>& decks);
