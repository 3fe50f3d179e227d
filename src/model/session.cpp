#include "model/session.h"

#include <QDir>
#include <QLockFile>

WorkFolder::WorkFolder() = default;

// Defined here, where QLockFile is complete, because the unique_ptr must be able to delete it.
WorkFolder::~WorkFolder() = default;

QString WorkFolder::path_of(const QString& name) const
{
    const QDir dir(path.isEmpty() ? QDir::currentPath() : path);
    return dir.absoluteFilePath(name);
}
