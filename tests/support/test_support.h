#pragma once

#include "model/memory_boxes.h"
#include "model/session.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A session on in-memory boxes whose change handlers run, working in a fresh
// temporary folder.
struct TestSession {
    TestSession();
    QTemporaryDir dir;
    MemoryBoxes boxes;
    Session session{boxes};

    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
};

// The stand-in solver built for the tests.
QString fake_solver();

// The real nec2c on PATH (empty when it is not installed).
QString real_solver();

QString fixture_path(const QString& name);
QByteArray read_file(const QString& path);
