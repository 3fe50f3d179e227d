/*
 * Words the messages for a failed Open or Save and trims a sentence to fit as their cause.
 */
#include "files/model_file_errors.h"

#include <QDir>

QString open_failure(const QString& path, const QString& cause)
{
    // Both arguments go in at once, so a %2 inside the path stays as text.
    return QStringLiteral("The model file %1 could not be opened: %2.").arg(QDir::toNativeSeparators(path), cause);
}

QString save_failure(const QString& path, const QString& cause)
{
    return QStringLiteral("The model file %1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), cause);
}

QString sentence_as_cause(QString sentence)
{
    if (sentence.endsWith(u'.'))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}
