/*
 * Joins the sentences of the input problems into one text, one per line.
 */
#include "band/band_input.h"

#include <QStringList>

QString band_problems_text(const QList<BandProblem>& problems)
{
    QStringList lines;
    for (const BandProblem& problem : problems)
        lines << problem.sentence;
    return lines.join(QLatin1Char('\n'));
}
