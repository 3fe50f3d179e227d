/*
 * Joins what the solver printed and its report's ERROR lines into one line of text, without blanks
 * or repeats.
 */
#include "nec/solver_words.h"

#include "nec/solver_process.h"

#include <QStringList>

QString solver_words(const SolverOutcome& outcome, const QByteArray& report)
{
    QStringList lines;
    for (const QString& line : outcome.messages.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !lines.contains(trimmed))
            lines << trimmed;
    }
    for (const QByteArray& line : report.split('\n')) {
        const QString trimmed = QString::fromLatin1(line.trimmed());
        // Case matters here, and a line found anywhere within the printed messages is left out.
        if (trimmed.contains(QLatin1String("ERROR")) && !lines.contains(trimmed) && !outcome.messages.contains(trimmed))
            lines << trimmed;
    }
    return lines.join(QStringLiteral("; "));
}
