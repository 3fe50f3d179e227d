/*
 * Runs a session inside a temporary folder of its own: the folder is set before the session
 * starts, and files go by bare name.
 */
#include "test_session.h"

#include "model/session_start.h"

#include <QFile>

TestSession::TestSession()
{
    session.folder.path = dir.path();
    start_session(session);
}

QByteArray TestSession::read(const QString& name) const
{
    return read_file(path(name));
}

void TestSession::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
