// A single command-line run stopped by a signal (Ctrl+C, SIGTERM, a closed
// terminal) while its solver runs: the solver's whole group ends with it, the
// scratch folder's lock is let go, and the exit status is the signal's.
#include "cli_testing.h"

#include "evaluation/scratch_lock.h"

#include <QtTest>

#include <csignal>
#include <unistd.h>

class CliStopTest : public QObject {
    Q_OBJECT
private slots:
    void stoppedRunEndsItsSolverGroup_data();
    void stoppedRunEndsItsSolverGroup();
};

void CliStopTest::stoppedRunEndsItsSolverGroup_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("signal_number");
    QTest::newRow("fb-ref-all, interrupted") << "fb-ref-all" << int(SIGINT);
    QTest::newRow("run, terminated") << "run" << int(SIGTERM);
    QTest::newRow("run, hung up") << "run" << int(SIGHUP);
    QTest::newRow("sweep, interrupted") << "sweep" << int(SIGINT);
}

void CliStopTest::stoppedRunEndsItsSolverGroup()
{
    QFETCH(QString, command);
    QFETCH(int, signal_number);
    // A stand-in solver that starts a child, notes its id where the test can
    // find it, and never ends: a stop that reached only the program, or only
    // the solver, would leave the child running.
    QTemporaryDir bin, notes, temporary, work;
    QVERIFY(write_executable(QDir(bin.path()).filePath("nec2c"),
                             "#!/bin/sh\nsleep 600 &\necho $! > \"$HALVANE_TEST_NOTES/child.$$\"\nwait\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin.path() + ":/usr/bin:/bin");
    env.insert("HALVANE_TEST_NOTES", notes.path());
    env.insert("TMPDIR", temporary.path());
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(work.path());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(halvane_program(), {"--batch", "--precalc", command});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!folder_entries(notes.path()).isEmpty(), 8000);
    // Whatever the outcome, no stand-in's child outlives the test.
    struct Reaper {
        QList<qint64> pids;
        ~Reaper()
        {
            for (qint64 pid : pids)
                ::kill(pid_t(pid), SIGKILL);
        }
    } reaper;
    QList<qint64>& children = reaper.pids;
    const QStringList noted = folder_entries(notes.path());
    for (const QString& name : noted) {
        QTRY_VERIFY(!read_file(QDir(notes.path()).filePath(name)).trimmed().isEmpty());
        children << read_file(QDir(notes.path()).filePath(name)).trimmed().toLongLong();
    }

    QCOMPARE(::kill(pid_t(process.processId()), signal_number), 0);
    QVERIFY(process.waitForFinished(8000)); // well inside the solver's 10 s limit
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signal_number);
    QCOMPARE(process.readAllStandardOutput(), QByteArray()); // no boxes from a run cut short
    for (qint64 child : children)
        QTRY_VERIFY_WITH_TIMEOUT(!process_alive(child), 2000);
    QVERIFY(!QFile::exists(QDir(work.path()).filePath(kScratchLockFile)));
    QCOMPARE(folder_entries(temporary.path()), QStringList()); // the analysis's private folder is gone
}

QTEST_GUILESS_MAIN(CliStopTest)
#include "test_cli_stop.moc"
