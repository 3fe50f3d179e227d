#include "model/session.h"

#include <QDir>
#include <QLockFile>

Session::Session(Boxes& b) : boxes(b) {}

Session::~Session() = default;

QString Session::path_in_workdir(const QString& name) const
{
    const QDir dir(workdir.isEmpty() ? QDir::currentPath() : workdir);
    return dir.absoluteFilePath(name);
}
