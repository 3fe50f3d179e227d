#pragma once

#include "model/memory_boxes.h"
#include "model/session.h"
#include "test_support.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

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
