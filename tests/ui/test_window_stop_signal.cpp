// The window ended by a signal (a logout's SIGHUP, kill's SIGTERM, Ctrl+C in
// the terminal that started it) while a command and an analysis wait for
// their solvers: every solver's group ends, the analysis's private folder
// and the scratch files' lock are removed, and the status is the signal's.
#include "evaluation/scratch_lock.h"
#include "nec/private_folder.h"
#include "scoped_env.h"
#include "test_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

class WindowStopSignalTest : public QObject {
    Q_OBJECT
private slots:
    void signalEndsSolversAndRemovesFolders_data();
    void signalEndsSolversAndRemovesFolders();
    void killedWindowsSolversEndAndALaterRunTidiesUp();
};

void WindowStopSignalTest::signalEndsSolversAndRemovesFolders_data()
{
    QTest::addColumn<int>("signal_number");
    QTest::newRow("terminated") << int(SIGTERM);
    QTest::newRow("hung up") << int(SIGHUP);
    QTest::newRow("interrupted") << int(SIGINT);
}

void WindowStopSignalTest::signalEndsSolversAndRemovesFolders()
{
    QFETCH(int, signal_number);
    // A stand-in solver that starts a child, notes its id, and never ends:
    // only the end of its whole group ends the child.
    QTemporaryDir bin, notes, temporary, work;
    const QString solver = QDir(bin.path()).filePath("hanging-solver");
    QVERIFY(write_executable(solver, "#!/bin/sh\nsleep 600 &\necho $! > \"$HALVANE_TEST_NOTES/child.$$\"\nwait\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HALVANE_TEST_NOTES", notes.path());
    env.insert("TMPDIR", temporary.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess window;
    window.setProcessEnvironment(env);
    window.setStandardInputFile(QProcess::nullDevice());
    window.start(busy_window_program(), {solver, work.path()});
    QVERIFY(window.waitForStarted());
    struct Reaper {
        QList<qint64> pids;
        ~Reaper()
        {
            for (qint64 pid : pids)
                ::kill(pid_t(pid), SIGKILL);
        }
    } reaper;
    // The sweep, the pattern and the Run once all wait for their solvers.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(notes.path()).entryList(QDir::Files).size(), 3, 10000);
    for (const QString& name : QDir(notes.path()).entryList(QDir::Files)) {
        const QString note = QDir(notes.path()).filePath(name);
        QTRY_VERIFY(!read_file(note).trimmed().isEmpty());
        reaper.pids << read_file(note).trimmed().toLongLong();
    }
    const QString folder = QString::fromLocal8Bit(window.readLine().trimmed());
    QVERIFY2(folder.startsWith(temporary.path()), qPrintable(folder));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFile::exists(QDir(work.path()).filePath(kScratchLockFile)));

    QCOMPARE(::kill(pid_t(window.processId()), signal_number), 0);
    QVERIFY(window.waitForFinished(8000));
    QCOMPARE(window.exitStatus(), QProcess::NormalExit);
    QCOMPARE(window.exitCode(), 128 + signal_number);
    for (qint64 child : reaper.pids)
        QTRY_VERIFY_WITH_TIMEOUT(!process_alive(child), 2000);
    QVERIFY(!QFile::exists(folder));
    QVERIFY(!QFile::exists(QDir(work.path()).filePath(kScratchLockFile)));
    QCOMPARE(QDir(temporary.path()).entryList({"halvane-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

void WindowStopSignalTest::killedWindowsSolversEndAndALaterRunTidiesUp()
{
    // A stand-in solver that notes its id and never ends.
    QTemporaryDir bin, notes, temporary, work;
    const QString solver = QDir(bin.path()).filePath("hanging-solver");
    QVERIFY(write_executable(solver, "#!/bin/sh\necho $$ > \"$HALVANE_TEST_NOTES/solver.$$\"\nexec sleep 600\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HALVANE_TEST_NOTES", notes.path());
    env.insert("TMPDIR", temporary.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess window;
    window.setProcessEnvironment(env);
    window.setStandardInputFile(QProcess::nullDevice());
    window.start(busy_window_program(), {solver, work.path()});
    QVERIFY(window.waitForStarted());
    struct Reaper {
        QList<qint64> pids;
        ~Reaper()
        {
            for (qint64 pid : pids)
                ::kill(pid_t(pid), SIGKILL);
        }
    } reaper;
    QTRY_COMPARE_WITH_TIMEOUT(QDir(notes.path()).entryList(QDir::Files).size(), 3, 10000);
    for (const QString& name : QDir(notes.path()).entryList(QDir::Files))
        reaper.pids << name.mid(name.indexOf('.') + 1).toLongLong();
    const QString folder = QString::fromLocal8Bit(window.readLine().trimmed());

    // Killed outright, the window ends nothing itself; its solvers end with it.
    QCOMPARE(::kill(pid_t(window.processId()), SIGKILL), 0);
    QVERIFY(window.waitForFinished(5000));
    for (qint64 pid : reaper.pids)
        QTRY_VERIFY_WITH_TIMEOUT(!process_alive(pid), 5000);
    // Its analysis's folder is left; the next private folder made removes it.
    QVERIFY(QFileInfo(folder).isDir());
    {
        ScopedEnv tmpdir("TMPDIR", temporary.path().toLocal8Bit());
        PrivateFolder next(QStringLiteral("analysis"));
        QVERIFY(next.isValid());
        QVERIFY(!QFile::exists(folder));
    }
}

QTEST_GUILESS_MAIN(WindowStopSignalTest)
#include "test_window_stop_signal.moc"
