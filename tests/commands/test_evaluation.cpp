/*
 * Runs single evaluations of the antenna model and checks what they leave behind: figures in the
 * model and result boxes, or a CommandError with a telling message. Most tests put the fake solver
 * into the session and steer it through FAKE_ environment variables, while two need the real
 * nec2c. The solver's report passes through o.txt in the session's folder, so several tests plant
 * an old report, or something in its place, before the run. A failed run must leave neither old
 * figures nor an old report that could pass for the new result.
 */
#include "base/command_error.h"
#include "commands/basic_commands.h"
#include "evaluation/solver_run.h"
#include "nec/solver_locator.h"
#include "scoped_env.h"
#include "test_session.h"

#include <QtTest>

namespace {

// The Pre-calc model at 14.15 MHz.
void set_precalc_model(Session& s)
{
    s.m.f = 14.15;
    s.m.l = 2.667;
    s.m.lp = 2.816;
    s.m.s = 3.001;
}

QString failure_of(Session& s)
{
    // Only a CommandError is turned into text. A run that succeeds gives an empty string, so a
    // test that expects certain words in the message fails when no error came.
    try {
        evaluate(s);
    } catch (const CommandError& e) {
        return e.message();
    }
    return {};
}

void make_executable(const QString& path, const QByteArray& script)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    // Writing the file does not make it executable, and the solver search passes over files that
    // are not, so the owner's execute bit is added here.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

class EvaluationTest : public QObject {
    Q_OBJECT
private slots:
    void realSolverOnThePrecalcModel();
    void staleReportIsReplaced();
    void findsTheSolverOnThePathOnly();
    void missingSolver();
    void noSolverOnThePath();
    void solverErrorInTheReport();
    void solverFailureWithItsOwnWords();
    void reportCutShortIsNoResult_data();
    void reportCutShortIsNoResult();
    void hangingSolverIsStopped();
    void oldReportThatCannotBeRemoved();
    void evaluationCountAndHook();
};

void EvaluationTest::realSolverOnThePrecalcModel()
{
    // A missing nec2c fails the test instead of skipping it.
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    TestSession t;
    set_precalc_model(t.session);
    // With no report there beforehand, the figures below can only come from this run.
    QVERIFY(!QFile::exists(t.path("o.txt")));
    evaluate(t.session);
    QCOMPARE(t.session.m.ff, 1);
    QVERIFY(qAbs(t.session.m.resist - 120.7) < 0.1);
    QVERIFY(qAbs(t.session.m.react - -0.53) < 0.01);
    QCOMPARE(t.session.m.fgain, 7.17);
    QCOMPARE(t.session.m.rgain, -21.09);
    // The front-to-back figure is forward minus reverse gain: 7.17 - (-21.09) = 28.26.
    QCOMPARE(t.boxes.text(Box::Text8), QString("28.26"));
}

void EvaluationTest::staleReportIsReplaced()
{
    TestSession t;
    t.session.solver.program = fake_solver();
    t.write("o.txt", read_file(fixture_path("report-nec2pp-14.15.txt")));
    set_precalc_model(t.session);
    // The fake solver reads this as slope and zero point of the reactance. The object must live
    // until evaluate has run, as the solver takes the value from its environment.
    const ScopedEnv env("FAKE_REACT", "100,2.6");
    evaluate(t.session);
    QCOMPARE(t.session.m.resist, 120.0);           // the stand-in's, not the old report's 120.69
    QVERIFY(qAbs(t.session.m.react - 6.7) < 1e-9); // 100 * (2.667 - 2.6)
}

void EvaluationTest::findsTheSolverOnThePathOnly()
{
    QTemporaryDir a, b, rel;
    make_executable(a.filePath("nec2c"), "#!/bin/sh\n");
    make_executable(b.filePath("nec2++"), "#!/bin/sh\n");
    QFile plain(b.filePath("nec2c"));
    QVERIFY(plain.open(QIODevice::WriteOnly)); // not executable: never chosen
    plain.close();

    // The name counts before the folder order: nec2++ in the second folder wins over nec2c in the
    // first. The plain nec2c beside it is passed over for want of the execute bit.
    QCOMPARE(find_solver(a.path() + ":" + b.path()), b.filePath("nec2++"));
    QCOMPARE(find_solver(a.path()), a.filePath("nec2c"));
    // The empty entry between the two colons is skipped and does not end the search.
    QCOMPARE(find_solver(b.path() + "::" + a.path()), b.filePath("nec2++"));
    QCOMPARE(find_solver(QString()), QString());

    // Relative entries would run whatever lies in the model's folder.
    make_executable(rel.filePath("nec2c"), "#!/bin/sh\n");
    // The current folder belongs to the whole process, so it is put back before the comparison,
    // which leaves the function at once when it fails.
    const QString old = QDir::currentPath();
    QDir::setCurrent(rel.path());
    const QString found = find_solver(".::bin");
    QDir::setCurrent(old);
    QCOMPARE(found, QString());
}

void EvaluationTest::missingSolver()
{
    TestSession t;
    set_precalc_model(t.session);
    t.session.solver.program = t.path("no-such-solver");
    const QString message = failure_of(t.session);
    QVERIFY2(message.contains("could not be started"), qPrintable(message));
    QVERIFY(message.contains("no-such-solver"));
}

void EvaluationTest::noSolverOnThePath()
{
    TestSession t;
    set_precalc_model(t.session);
    make_executable(t.path("nec2c"), "#!/bin/sh\nexit 0\n"); // in the model's folder: never run
    // No solver program is set in this session, so evaluate searches the PATH. The old value is
    // restored before the check, since a failing check returns early and would leave later tests
    // with the changed PATH.
    const QByteArray old_path = qgetenv("PATH");
    qputenv("PATH", ".");
    const QString message = failure_of(t.session);
    qputenv("PATH", old_path);
    QVERIFY2(message.startsWith("No NEC-2 solver was found"), qPrintable(message));
}

void EvaluationTest::solverErrorInTheReport()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    TestSession t;
    set_precalc_model(t.session);
    // With 0 in this box the deck describes a geometry that nec2c refuses, and its reason stands
    // in the report.
    t.boxes.set_text(Box::Text12, "0");
    const QString message = failure_of(t.session);
    QVERIFY2(message.contains("without writing a complete report"), qPrintable(message));
    QVERIFY2(message.contains("GEOMETRY DATA CARD ERROR"), qPrintable(message));
    // The solver's words are quoted once, even if they reach the message by more than one way.
    QCOMPARE(message.count("GEOMETRY DATA CARD ERROR"), 1);
}

void EvaluationTest::solverFailureWithItsOwnWords()
{
    TestSession t;
    set_precalc_model(t.session);
    t.session.solver.program = fake_solver();
    const ScopedEnv env("FAKE_MODE", "fail");
    const QString message = failure_of(t.session);
    QVERIFY2(message.contains("exit code 1"), qPrintable(message));
    QVERIFY2(message.contains("fake_nec: SEGMENT DATA ERROR"), qPrintable(message));
    // Printed and written to the report alike, it is said once.
    QCOMPARE(message.count("SEGMENT DATA ERROR"), 1);
}

void EvaluationTest::reportCutShortIsNoResult_data()
{
    // Every result box showed "before"; afterwards none shows a figure, not even the impedance the cut report held.
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("old_report");
    QTest::newRow("cut after the impedance row") << QByteArray("cut") << false;
    QTest::newRow("cut after the phi 0 row") << QByteArray("cut-after-phi0") << false;
    // The old report is complete: read, it would pass for this deck's result.
    QTest::newRow("no report, a complete old one was there") << QByteArray("silent") << true;
}

void EvaluationTest::reportCutShortIsNoResult()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, old_report);
    TestSession t;
    set_precalc_model(t.session);
    t.session.solver.program = fake_solver();
    // These five boxes are filled beforehand, so an empty box afterwards shows that the failed run
    // cleared it and not that it had never been written.
    const Box results[] = {Box::Text1, Box::Text2, Box::Text3, Box::Text4, Box::Text8};
    for (Box box : results)
        t.boxes.set_text(box, "before");
    if (old_report)
        t.write("o.txt", read_file(fixture_path("report-nec2pp-14.15.txt")));
    const ScopedEnv env("FAKE_MODE", mode);
    const QString message = failure_of(t.session);
    // The exit code is 0 in all three rows, so success cannot be judged by the exit code alone:
    // the report has to be complete too.
    QVERIFY2(message.contains("ended (exit code 0) without writing a complete report"), qPrintable(message));
    QCOMPARE(t.session.m.ff, 0);
    QStringList shown;
    for (Box box : results)
        shown << t.boxes.text(box);
    // One empty text for each entry of results; the 5 must follow that list if it changes.
    QCOMPARE(shown, QStringList(5, QString()));
    // A run without a result does not count as an evaluation.
    QCOMPARE(t.session.runs.evaluations, 0);
    if (old_report)
        QVERIFY(!QFile::exists(t.path("o.txt"))); // removed before the solver started
}

void EvaluationTest::hangingSolverIsStopped()
{
    TestSession t;
    set_precalc_model(t.session);
    t.session.solver.program = fake_solver();
    // 300 ms is what the message below gives as 0.3 s. The generous limit of 5 s on the clock
    // leaves room for a slow machine and still proves that the solver was not waited for.
    t.session.solver.timeout_ms = 300;
    const ScopedEnv env("FAKE_MODE", "hang");
    QElapsedTimer clock;
    clock.start();
    const QString message = failure_of(t.session);
    QVERIFY2(message.contains("still running after 0.3 s"), qPrintable(message));
    QVERIFY(clock.elapsed() < 5000);
}

void EvaluationTest::oldReportThatCannotBeRemoved()
{
    // A folder named o.txt with something in it cannot be removed, even by root.
    TestSession t;
    set_precalc_model(t.session);
    t.session.solver.program = fake_solver();
    QVERIFY(QDir(t.dir.path()).mkpath("o.txt/inside"));
    const QString message = failure_of(t.session);
    QVERIFY2(message.contains("could not be removed"), qPrintable(message));
}

void EvaluationTest::evaluationCountAndHook()
{
    TestSession t;
    t.session.solver.program = fake_solver();
    int calls = 0;
    // The hook holds a reference to calls, so no evaluation may run after calls goes out of scope.
    t.session.runs.on_evaluated = [&] { ++calls; };
    // Unlike evaluate on a model filled by hand, run_once takes its input from the boxes first,
    // which is why 2.7 typed here must turn up in the model at the end.
    t.boxes.set_text(Box::Text9, "14.15");
    t.boxes.set_text(Box::Text5, "2.7");
    run_once(t.session);
    run_once(t.session);
    QCOMPARE(t.session.runs.evaluations, 2);
    QCOMPARE(calls, 2);
    QCOMPARE(t.session.m.l, 2.7);
}

QTEST_GUILESS_MAIN(EvaluationTest)
#include "test_evaluation.moc"
