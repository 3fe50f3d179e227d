#include "base/file_type_suffix.h"

#include <QFileInfo>

QString with_type_suffix(const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    // The rule of Qt's file dialog: a name with any dot in it has a suffix.
    if (suffix.isEmpty() || info.fileName().isEmpty() || info.fileName().contains(u'.'))
        return path;
    if (info.exists() && !info.isFile())
        return path;
    return path + suffix;
}
