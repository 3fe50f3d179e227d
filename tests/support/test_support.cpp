#include "test_support.h"

#include "model/session_start.h"

#include <QFile>
#include <QStandardPaths>

TestSession::TestSession()
{
    session.workdir = dir.path();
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

QString fake_solver()
{
    return QStringLiteral(HALVANE_FAKE_SOLVER);
}

QString real_solver()
{
    return QStandardPaths::findExecutable(QStringLiteral("nec2c"));
}

QString fixture_path(const QString& name)
{
    const QString path = QStringLiteral(HALVANE_FIXTURES_DIR "/") + name;
    // A missing fixture would read as empty text and fail far from its cause.
    if (!QFile::exists(path))
        qFatal("The test fixture %s is missing.", qPrintable(path));
    return path;
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
