#pragma once

#include <QString>
#include <QStringList>

// The deck in the layout that every common NEC-2 reader takes, for use in
// other NEC-2 programs: the mnemonic in column 1, one space between fields and
// no commas (some readers take a comma for a decimal point), integer fields
// as plain integers, every real with a decimal point or an exponent, the CM
// cards and one CE first, no PT card (some readers refuse it), one RP card,
// and EN last. The numbers keep every digit the deck gave them.
struct ExchangeDeck {
    QStringList lines; // without line ends; empty when problem is set
    QString problem;   // the sentence when a card has no such layout
};

// Any card the deck builder writes, whatever its number forms, goes through
// here: the solver's deck and the exported file hold the same cards.
ExchangeDeck exchange_deck(const QStringList& cards);

// The deck's lines as the file's bytes: each line ends with CR LF, the last
// (EN) too, since some readers take a last line without its end as a cut-off
// file.
QByteArray exchange_deck_bytes(const ExchangeDeck& deck);
