/*
 * Picks one field out of a card line by position, in either the comma or the blank-separated
 * layout.
 */
#include "files/card_field.h"

#include <QRegularExpression>
#include <QStringList>

std::optional<QString> card_field(const QString& line, int commas)
{
    if (!line.contains(u',')) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        // Name and first number together are field 0, as before a first comma: "GW 1 11 0.0" gives
        // "GW 1" for 0 and words[2], "11", for 1.
        if (commas == 0)
            return words.mid(0, 2).join(u' ');
        if (commas + 1 >= words.size())
            return std::nullopt;
        return words[commas + 1];
    }
    qsizetype start = 0;
    for (int k = 0; k < commas; ++k) {
        const qsizetype comma = line.indexOf(u',', start);
        if (comma < 0)
            return std::nullopt;
        start = comma + 1;
    }
    qsizetype stop = line.indexOf(u',', start);
    if (stop < 0)
        stop = line.size();
    return line.mid(start, stop - start);
}
