#include "nec/solver_process.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stand-in solver that starts a child of its own, notes the child's id and
// never ends: stopping only the solver would leave the child running.
constexpr char kSpawningSolver[] = "#!/bin/sh\n"
                                   "sleep 600 &\n"
                                   "echo $! > child.pid\n"
                                   "wait\n";

SolverJob job_in(const QTemporaryDir& dir, const QString& program, int timeout_ms)
{
    SolverJob job;
    job.program = program;
    job.folder = dir.path();
    job.timeout_ms = timeout_ms;
    return job;
}

// Text that is not a number gives 0, so callers take only a value above 0 as a noted id.
qint64 noted_child(const QTemporaryDir& dir)
{
    return read_file(dir.filePath("child.pid")).trimmed().toLongLong();
}

} // namespace

class SolverProcessTest : public QObject {
    Q_OBJECT
private slots:
    void timeLimitEndsTheWholeGroup();
    void cancelEndsTheWholeGroup();
    void realSolverRunsAsynchronously();
    void programThatCannotStart();
};

void SolverProcessTest::timeLimitEndsTheWholeGroup()
{
    QTemporaryDir dir;
    QVERIFY(write_executable(dir.filePath("solver"), kSpawningSolver));
    QElapsedTimer clock;
    clock.start();
    const SolverOutcome outcome = run_solver(job_in(dir, dir.filePath("solver"), 500));
    QVERIFY(outcome.started);
    QVERIFY(outcome.timed_out);
    // Far below the child's 600 s sleep, so the call cannot have waited for the script to end by
    // itself.
    QVERIFY(clock.elapsed() < 5000);
    const qint64 child = noted_child(dir);
    QVERIFY2(child > 0, "the stand-in solver did not start its child");
    QTRY_VERIFY2_WITH_TIMEOUT(!process_alive(child), "the solver's child outlived the stop", 3000);
}

void SolverProcessTest::cancelEndsTheWholeGroup()
{
    QTemporaryDir dir;
    QVERIFY(write_executable(dir.filePath("solver"), kSpawningSolver));
    SolverProcess solver;
    QSignalSpy finished(&solver, &SolverProcess::finished);
    // The 60 s limit is long enough that only the cancel can end this run.
    solver.start(job_in(dir, dir.filePath("solver"), 60000));
    QVERIFY(solver.running());
    const qint64 leader = solver.process_id();
    // Cancelling before the script has noted its child would leave nothing to check for survival.
    QTRY_VERIFY(noted_child(dir) > 0);
    const qint64 child = noted_child(dir);

    solver.cancel();
    // No event loop turns between cancel() and this line, so the signal must come from within the
    // call, and just once.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!solver.running());
    QVERIFY(solver.outcome().cancelled);
    QVERIFY(!solver.outcome().timed_out);
    QVERIFY(!process_alive(leader));
    QTRY_VERIFY2_WITH_TIMEOUT(!process_alive(child), "the solver's child outlived the cancel", 3000);
}

void SolverProcessTest::realSolverRunsAsynchronously()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixture_path("deck-14.15.txt"), dir.filePath("deck.txt")));
    SolverJob job = job_in(dir, real_solver(), 10000);
    job.deck = "deck.txt";
    job.report = "report.txt";

    SolverProcess solver;
    QSignalSpy finished(&solver, &SolverProcess::finished);
    solver.start(job);
    QVERIFY(solver.running()); // start() returns while the solver works
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    const SolverOutcome& outcome = solver.outcome();
    QVERIFY(outcome.started && !outcome.timed_out && !outcome.cancelled && !outcome.crashed);
    QCOMPARE(outcome.exit_code, 0);
    QVERIFY(read_file(dir.filePath("report.txt")).contains("RADIATION PATTERNS"));
}

void SolverProcessTest::programThatCannotStart()
{
    QTemporaryDir dir;
    SolverProcess solver;
    QSignalSpy finished(&solver, &SolverProcess::finished);
    solver.start(job_in(dir, dir.filePath("no-such-solver"), 1000));
    // Polling accepts the signal whether it comes inside start() or later from the event loop.
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!solver.running());
    QVERIFY(!solver.outcome().started);
    QVERIFY(!solver.outcome().start_error.isEmpty());
}

QTEST_GUILESS_MAIN(SolverProcessTest)
#include "test_solver_process.moc"
