#pragma once

// Stand-in solvers that never end, and the ids they note, for the tests that
// stop the program while its solvers wait.
#include "test_support.h"

#include <QDir>
#include <QList>
#include <QTest>

#include <csignal>

// A solver's body: starts a child, notes the child's id in
// $HALVANE_TEST_NOTES/child.<the solver's id> and waits for ever, so that only
// the end of the solver's whole group ends the child.
inline constexpr char kSolverWithHangingChild[] = "sleep 600 &\necho $! > \"$HALVANE_TEST_NOTES/child.$$\"\nwait\n";

// Kills every id it holds when it goes, so that no stand-in outlives a test
// that failed half way.
struct ProcessReaper {
    QList<qint64> pids;
    ~ProcessReaper()
    {
        for (qint64 pid : pids)
            ::kill(pid_t(pid), SIGKILL);
    }
};

// What the notes in a folder say: each note's solver (its name's end, after
// the dot) and the id written in it (once written: a note is made before its
// id is in it).
struct NotedIds {
    QList<qint64> solvers;
    QList<qint64> written;
};

inline NotedIds noted_ids(const QString& folder)
{
    NotedIds ids;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        ids.solvers << name.mid(name.indexOf('.') + 1).toLongLong();
        const QString note = QDir(folder).filePath(name);
        for (int i = 0; i < 200 && read_file(note).trimmed().isEmpty(); ++i)
            QTest::qWait(10);
        const QByteArray id = read_file(note).trimmed();
        if (!id.isEmpty())
            ids.written << id.toLongLong();
    }
    return ids;
}
