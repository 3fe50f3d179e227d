// The window ended by a signal (a logout's SIGHUP, kill's SIGTERM, Ctrl+C in
// the terminal that started it) while a command and an analysis wait for
// their solvers: every solver's group ends, the analysis's private folder
// and the scratch files' lock are removed, and the status is the signal's.
#include "evaluation/scratch_lock.h"
#include "hanging_solver.h"
#include "nec/private_folder.h"
#include "scoped_env.h"
#include "test_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

// The busy window run as a program of its own, its solver a stand-in made of
// the given body, its temporary files in a folder of the test's.
struct BusyWindow {
    bool start(const QByteArray& solver_body)
    {
        const QString solver = QDir(bin.path()).filePath("hanging-solver");
        if (!write_executable(solver, "#!/bin/sh\n" + solver_body))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HALVANE_TEST_NOTES", notes.path());
        env.insert("TMPDIR", temporary.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        window.setProcessEnvironment(env);
        window.setStandardInputFile(QProcess::nullDevice());
        window.start(busy_window_program(), {solver, work.path()});
        return window.waitForStarted();
    }

    QTemporaryDir bin, notes, temporary, work;
    QProcess window;
    ProcessReaper reaper; // ends first: the stand-ins go before their folders
};

} // namespace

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
    BusyWindow w;
    QVERIFY(w.start(kSolverWithHangingChild));
    // The sweep, the pattern and the Run once all wait for their solvers.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(w.notes.path()).entryList(QDir::Files).size(), 3, 10000);
    w.reaper.pids << noted_ids(w.notes.path()).written;
    QCOMPARE(w.reaper.pids.size(), 3);
    // The window prints its private folder once it has one: wait for the whole line.
    QTRY_VERIFY_WITH_TIMEOUT(w.window.canReadLine(), 10000);
    const QString folder = QString::fromLocal8Bit(w.window.readLine().trimmed());
    QVERIFY2(folder.startsWith(w.temporary.path()), qPrintable(folder));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFile::exists(QDir(w.work.path()).filePath(kScratchLockFile)));

    QCOMPARE(::kill(pid_t(w.window.processId()), signal_number), 0);
    QVERIFY(w.window.waitForFinished(8000));
    QCOMPARE(w.window.exitStatus(), QProcess::NormalExit);
    QCOMPARE(w.window.exitCode(), 128 + signal_number);
    for (qint64 child : w.reaper.pids)
        QTRY_VERIFY_WITH_TIMEOUT(!process_alive(child), 2000);
    QVERIFY(!QFile::exists(folder));
    QVERIFY(!QFile::exists(QDir(w.work.path()).filePath(kScratchLockFile)));
    QCOMPARE(QDir(w.temporary.path()).entryList({"halvane-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

void WindowStopSignalTest::killedWindowsSolversEndAndALaterRunTidiesUp()
{
    // A stand-in solver that notes its id and never ends.
    BusyWindow w;
    QVERIFY(w.start("echo $$ > \"$HALVANE_TEST_NOTES/solver.$$\"\nexec sleep 600\n"));
    QTRY_COMPARE_WITH_TIMEOUT(QDir(w.notes.path()).entryList(QDir::Files).size(), 3, 10000);
    w.reaper.pids << noted_ids(w.notes.path()).solvers;
    // The window prints its private folder once it has one: wait for the whole line.
    QTRY_VERIFY_WITH_TIMEOUT(w.window.canReadLine(), 10000);
    const QString folder = QString::fromLocal8Bit(w.window.readLine().trimmed());

    // Killed outright, the window ends nothing itself; its solvers end with it.
    QCOMPARE(::kill(pid_t(w.window.processId()), SIGKILL), 0);
    QVERIFY(w.window.waitForFinished(5000));
    for (qint64 pid : w.reaper.pids)
        QTRY_VERIFY_WITH_TIMEOUT(!process_alive(pid), 5000);
    // Its analysis's folder is left; the next private folder made removes it.
    QVERIFY(QFileInfo(folder).isDir());
    {
        ScopedEnv tmpdir("TMPDIR", w.temporary.path().toLocal8Bit());
        PrivateFolder next(QStringLiteral("analysis"));
        QVERIFY(next.isValid());
        QVERIFY(!QFile::exists(folder));
    }
}

QTEST_GUILESS_MAIN(WindowStopSignalTest)
#include "test_window_stop_signal.moc"
