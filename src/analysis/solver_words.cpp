/*
 * Gathers what the solver had to say into one line: its messages first, then the report's lines
 * that contain ERROR in capitals.
 */
#include "analysis/solver_words.h"

#include "nec/solver_process.h"

#include <QStringList>

QString solver_words(const SolverOutcome& outcome, const QByteArray& report)
{
    QStringList lines;
    auto add = [&lines](const QString& line) {
        const QString trimmed = line.trimmed();
        // A sentence found in both places is given once.
        if (!trimmed.isEmpty() && !lines.contains(trimmed))
            lines << trimmed;
    };
    for (const QString& line : outcome.messages.split(QLatin1Char('\n')))
        add(line);
    for (const QByteArray& line : report.split('\n'))
        if (line.contains("ERROR"))
            add(QString::fromLatin1(line));
    return lines.join(QStringLiteral("; "));
}
