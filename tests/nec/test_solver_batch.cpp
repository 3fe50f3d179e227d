/*
 * Runs batches of decks through a shell script posing as the solver, or through nec2c, and checks
 * the order of the runs, the cap on parallel ones, the reports and the clean-up. Tests either call
 * run_batch for the end state or call start() and let the QTRY macros turn the event loop until
 * finished arrives. Script and test share the temporary folder, where the counts are read once the
 * batch has ended. Tests that stop a batch note its process ids while the solvers run, then check
 * that those groups die.
 */
#include "base/text_file.h"
#include "nec/deck_builder.h"
#include "nec/report_parser.h"
#include "nec/solver_batch.h"
#include "test_support.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A stand-in that counts how many of its kind run at once (in a log folder),
// takes a moment, and writes its deck back as its report, so that each
// report can be told apart. Deck names that contain "hang" hang instead.
SolverSettings counting_solver(const QTemporaryDir& dir, int timeout_ms = 10000)
{
    const QString log = dir.filePath("log");
    QDir().mkpath(log);
    SolverSettings solver;
    solver.program = dir.filePath("counting-solver");
    solver.timeout_ms = timeout_ms;
    // The second argument is the deck, the fourth the report. A "hang" deck turns the shell into
    // sleep under the same process id and leaves no mark in the log. Otherwise the marker is made
    // before the count, so a run counts itself: alone it writes 1, beside one other 2. The 0.3 s
    // wait gives parallel runs time to overlap.
    write_executable(solver.program,
                     QStringLiteral("#!/bin/sh\n"
                                    "case \"$2\" in *hang*) exec sleep 600;; esac\n"
                                    "touch '%1/running.'$$\n"
                                    "ls '%1' | grep -c '^running' >> '%1/counts'\n"
                                    "sleep 0.3\n"
                                    "cp \"$2\" \"$4\"\n"
                                    "rm '%1/running.'$$\n")
                         .arg(log)
                         .toUtf8());
    return solver;
}

// The name goes into the CM line, so decks with different names also differ in their text.
QList<BatchDeck> decks(const QStringList& names)
{
    QList<BatchDeck> list;
    for (const QString& name : names)
        list.append({name, {QStringLiteral("CM deck %1").arg(name), QStringLiteral("EN")}});
    return list;
}

} // namespace

class SolverBatchTest : public QObject {
    Q_OBJECT
private slots:
    void runsEveryDeckAtMostNAtOnce_data();
    void runsEveryDeckAtMostNAtOnce();
    void realSolverReportsBelongToTheirDecks();
    void aRunPastItsTimeEndsTheBatch();
    void cancelLeavesNoProcessAndNoFolder();
    void noSolverFound();
};

void SolverBatchTest::runsEveryDeckAtMostNAtOnce_data()
{
    QTest::addColumn<int>("deck_count");
    QTest::addColumn<int>("parallel");
    QTest::newRow("five decks, two at once") << 5 << 2;
    QTest::newRow("three decks, one at a time") << 3 << 1;
    QTest::newRow("two decks, four allowed") << 2 << 4;
}

void SolverBatchTest::runsEveryDeckAtMostNAtOnce()
{
    QFETCH(int, deck_count);
    QFETCH(int, parallel);
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < deck_count; ++i)
        names << QStringLiteral("deck%1").arg(i);
    SolverBatch batch;
    QSignalSpy ended(&batch, &SolverBatch::run_finished);
    QCOMPARE(run_batch(batch, decks(names), counting_solver(dir), parallel), SolverBatch::State::Done);

    QCOMPARE(ended.size(), deck_count);
    QCOMPARE(batch.runs().size(), deck_count);
    const QList<BatchDeck> expected = decks(names);
    for (int i = 0; i < deck_count; ++i) {
        // Runs keep the order of the decks given, whichever of them ended first.
        QCOMPARE(batch.runs()[i].name, names[i]);
        QVERIFY(batch.runs()[i].ended);
        QCOMPARE(batch.runs()[i].report, crlf_lines(expected[i].lines));
    }
    // Each run counted the runs going on when it began.
    QList<int> counts;
    // The file ends in a newline, so "1\n2\n" splits into "1", "2" and an empty piece, which would
    // otherwise be taken as a count of 0.
    for (const QByteArray& line : read_file(dir.filePath("log/counts")).split('\n'))
        if (!line.isEmpty())
            counts << line.toInt();
    QCOMPARE(counts.size(), deck_count);
    // Equality shows that the cap is both kept and reached: five decks at two give 2, and two
    // decks with four allowed also give 2.
    QCOMPARE(*std::max_element(counts.begin(), counts.end()), qMin(parallel, deck_count));
    QVERIFY(batch.folder().isEmpty());
}

void SolverBatchTest::realSolverReportsBelongToTheirDecks()
{
    SolverSettings nec2c;
    nec2c.program = real_solver();
    const QuadDesign design{14.15, 0.001, 2.667, 2.816, 3.001};
    QList<BatchDeck> list;
    for (double f : {14.0, 14.15, 14.3})
        list.append({QStringLiteral("f%1").arg(f), build_deck(design, single_frequency(f))});
    SolverBatch batch;
    QCOMPARE(run_batch(batch, list, nec2c), SolverBatch::State::Done);
    for (int i = 0; i < 3; ++i) {
        const QList<FrequencyBlock> blocks = parse_report(batch.runs()[i].report);
        QCOMPARE(blocks.size(), 1);
        // The frequency tells which deck a report came from. The outer parentheses keep the list's
        // commas from splitting the macro's arguments.
        QCOMPARE(blocks[0].frequency, (QList<double>{14.0, 14.15, 14.3})[i]);
        QVERIFY(blocks[0].has_feed);
    }
}

void SolverBatchTest::aRunPastItsTimeEndsTheBatch()
{
    // The first two decks hang; the third one is still waiting for a free
    // slot when they are stopped, and never runs.
    QTemporaryDir dir;
    SolverBatch batch;
    QSignalSpy finished(&batch, &SolverBatch::finished);
    batch.start(decks({"hang1", "hang2", "waiting"}), counting_solver(dir, 300), 2);
    // Both slots must be filled before the ids are noted, or a group would go unchecked below.
    QTRY_COMPARE_WITH_TIMEOUT(batch.solver_process_ids().size(), 2, 3000);
    const QList<qint64> pids = batch.solver_process_ids();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(batch.state(), SolverBatch::State::Failed);
    // Either hanging deck may reach the limit first, so the name is matched only up to "hang".
    QVERIFY2(sentence_of(batch.failure()).contains("was still running after 0.3 s on the hang"),
             qPrintable(sentence_of(batch.failure())));
    QVERIFY(!batch.runs()[2].ended);
    for (qint64 pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(!group_alive(pid), 3000);
    // Hanging runs leave before they count, so this file would exist only if the third deck had
    // run.
    QVERIFY(!QFile::exists(dir.filePath("log/counts")));
}

void SolverBatchTest::cancelLeavesNoProcessAndNoFolder()
{
    QTemporaryDir dir;
    SolverBatch batch;
    QSignalSpy finished(&batch, &SolverBatch::finished);
    batch.start(decks({"hang1", "hang2", "hang3"}), counting_solver(dir), 2, QStringLiteral("test"));
    QTRY_COMPARE_WITH_TIMEOUT(batch.solver_process_ids().size(), 2, 3000);
    const QList<qint64> pids = batch.solver_process_ids();
    const QString folder = batch.folder();
    QVERIFY(QFileInfo(folder).fileName().startsWith("halvane-test-"));
    QVERIFY(QFileInfo::exists(folder + "/hang1.nec"));
    batch.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 3000);
    QCOMPARE(batch.state(), SolverBatch::State::Cancelled);
    for (qint64 pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(!group_alive(pid), 3000);
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!batch.running());
}

void SolverBatchTest::noSolverFound()
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    SolverBatch batch;
    const SolverBatch::State state = run_batch(batch, decks({"a"}), SolverSettings());
    // PATH is put back before the first QCOMPARE: a failing one returns from the function at once
    // and would leave the process without it.
    qputenv("PATH", path);
    QCOMPARE(state, SolverBatch::State::Failed);
    QCOMPARE(sentence_of(batch.failure()), SolverService::not_found_sentence());
}

QTEST_GUILESS_MAIN(SolverBatchTest)
#include "test_solver_batch.moc"
