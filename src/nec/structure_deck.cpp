/*
 * Builds one card list from many by trimming each deck's closing card and writing the separators
 * itself.
 */
#include "nec/structure_deck.h"

QStringList structure_deck(const QList<QStringList>& decks)
{
    const QString end = QStringLiteral("EN");
    QStringList cards;
    for (qsizetype i = 0; i < decks.size(); ++i) {
        QStringList deck = decks[i];
        // A deck that ends without an EN still gets its separator.
        if (!deck.isEmpty() && deck.last().trimmed() == end)
            deck.removeLast();
        cards += deck;
        cards << (i + 1 < decks.size() ? QStringLiteral("NX") : end);
    }
    return cards;
}
