#include "files/card_field.h"

std::optional<QString> card_field(const QString& line, int commas)
{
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
