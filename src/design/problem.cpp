/*
 * Joins the problems' sentences in list order; an empty list gives an empty string.
 */
#include "design/problem.h"

#include <QStringList>

QString problems_text(const QList<Problem>& problems)
{
    QStringList sentences;
    for (const Problem& problem : problems)
        sentences << problem.sentence;
    return sentences.join(u' ');
}
