#include "model/session.h"

#include <QDir>

QString Session::path_in_workdir(const QString& name) const
{
    const QDir dir(workdir.isEmpty() ? QDir::currentPath() : workdir);
    return dir.absoluteFilePath(name);
}
