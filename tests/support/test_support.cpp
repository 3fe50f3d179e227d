#include "test_support.h"

#include "model/box_handlers.h"

#include <QFile>
#include <QStandardPaths>

TestSession::TestSession()
{
    session.workdir = dir.path();
    boxes.on_changed = [this](Box box) { on_box_changed(session, box); };
    session.m.vv_res = 1.0001;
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
    return QStringLiteral(HALVANE_FIXTURES_DIR "/") + name;
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
