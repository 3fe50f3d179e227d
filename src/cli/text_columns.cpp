/*
 * Lays rows out as text in two passes: the first measures the columns, the second pads and joins
 * the cells.
 */
#include "cli/text_columns.h"

#include <algorithm>
#include <vector>

QString aligned_columns(const QList<QStringList>& rows)
{
    std::vector<int> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i + 1 < row.size(); ++i) {
            // Columns are visited from 0 upwards, so one new entry is enough to reach i.
            if (size_t(i) >= widths.size())
                widths.push_back(0);
            widths[size_t(i)] = std::max(widths[size_t(i)], int(row[i].size()));
        }
    QString out;
    for (const QStringList& row : rows) {
        QStringList cells;
        // The last cell must not look up a width: its column may never have been measured, and the
        // index would lie past the end.
        for (qsizetype i = 0; i < row.size(); ++i)
            cells << (i + 1 < row.size() ? row[i].leftJustified(widths[size_t(i)]) : row[i]);
        out += cells.join(QStringLiteral("  ")) + u'\n';
    }
    return out;
}
