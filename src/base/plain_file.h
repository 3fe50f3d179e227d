#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What reading a user's file gave: its bytes, or why there are none.
struct PlainFileRead {
    QByteArray bytes; // at most the bound and one byte more, so a longer file shows
    QString cause;    // empty when read; else the end of a sentence ("it is a folder")
};

// Reads a plain file's first max_bytes + 1 bytes, the one way every reader of
// a file the user named does it. A pipe, a device or a socket is refused
// without waiting for it (a pipe with no writer would block an ordinary open
// forever), and so is a folder; a missing or unreadable file says why.
PlainFileRead read_plain_file(const QString& path, qint64 max_bytes);
