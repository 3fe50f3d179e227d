#include "files/model_file_errors.h"

#include <QDir>

QString open_failure(const QString& path, const QString& cause)
{
    return QStringLiteral("The model file %1 could not be opened: %2.").arg(QDir::toNativeSeparators(path), cause);
}

QString save_failure(const QString& path, const QString& cause)
{
    return QStringLiteral("The model file %1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), cause);
}

QString reason_in_sentence(const QString& reason)
{
    QString text = reason.trimmed();
    if (text.endsWith(u'.'))
        text.chop(1);
    // "Permission denied" reads as "permission denied" after a colon; a
    // word in capitals ("EOF") stays as it is.
    if (text.size() > 1 && text[0].isUpper() && text[1].isLower())
        text[0] = text[0].toLower();
    return text;
}
