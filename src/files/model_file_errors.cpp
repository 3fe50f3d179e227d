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
