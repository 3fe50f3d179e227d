// A single command-line run stopped by a signal (Ctrl+C, SIGTERM, a closed
// terminal) while its solver runs: the solver's whole group ends with it, the
// scratch folder's lock is let go, and the exit status is the signal's.
#include "cli_testing.h"

#include "evaluation/scratch_lock.h"
#include "hanging_solver.h"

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
    QTest::addColumn<int>("runs_before"); // solver runs that end before one hangs
    QTest::newRow("fb-ref-all, interrupted") << "fb-ref-all" << int(SIGINT) << 0;
    QTest::newRow("run, terminated") << "run" << int(SIGTERM) << 0;
    QTest::newRow("run, hung up") << "run" << int(SIGHUP) << 0;
    QTest::newRow("sweep, interrupted") << "sweep" << int(SIGINT) << 0;
    // The stop comes in the middle of a command, after runs that went through.
    QTest::newRow("fb-ref-all, terminated after 3 runs") << "fb-ref-all" << int(SIGTERM) << 3;
    QTest::newRow("optimize-x, interrupted after 1 run") << "optimize-x" << int(SIGINT) << 1;
}

void CliStopTest::stoppedRunEndsItsSolverGroup()
{
    QFETCH(QString, command);
    QFETCH(int, signal_number);
    QFETCH(int, runs_before);
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    // A stand-in solver that lets nec2c do the first runs, then starts a
    // child, notes its id where the test can find it, and never ends: a stop
    // that reached only the program, or only the solver, would leave the
    // child running.
    QTemporaryDir bin, notes, runs, temporary, work;
    QVERIFY(write_executable(QDir(bin.path()).filePath("nec2c"),
                             "#!/bin/sh\n"
                             "if [ $(ls \"$HALVANE_TEST_RUNS\" | wc -l) -lt "
                                 + QByteArray::number(runs_before)
                                 + " ]; then\n"
                                   "  touch \"$HALVANE_TEST_RUNS/$$\"\n"
                                   "  exec '"
                                 + real_solver().toUtf8()
                                 + "' \"$@\"\n"
                                   "fi\n"
                                 + kSolverWithHangingChild));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin.path() + ":/usr/bin:/bin");
    env.insert("HALVANE_TEST_NOTES", notes.path());
    env.insert("HALVANE_TEST_RUNS", runs.path());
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
    ProcessReaper reaper;
    QList<qint64>& children = reaper.pids;
    const NotedIds noted = noted_ids(notes.path());
    children << noted.written;
    QCOMPARE(children.size(), noted.solvers.size());

    QCOMPARE(QDir(runs.path()).entryList(QDir::Files).size(), runs_before);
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
