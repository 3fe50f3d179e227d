// The time limit of the runs that carry more work than a command's one
// frequency: the sweep, the pattern, the band design. It grows with the
// deck's work, the settings' limit as its floor, and a run stopped at it is
// said in the user's words.
#include "analysis/analysis_decks.h"
#include "analysis/analysis_engine.h"
#include "band/band_design_engine.h"
#include "design_testing.h"
#include "nec/solver_batch.h"
#include "nec/solver_time_limit.h"
#include "scoped_env.h"
#include "test_support.h"

#include <QtTest>

namespace {

Installation sommerfeld()
{
    Installation i;
    i.ground = Ground::Average;
    i.model = GroundModel::Sommerfeld;
    i.height = 12;
    return i;
}

// The stand-in solver, after a wait: a run that takes that long whatever it
// is given. FAKE_MODE=hang in the environment makes it never end.
SolverSettings waiting_solver(const QTemporaryDir& dir, double seconds, int floor_ms)
{
    SolverSettings solver;
    solver.program = dir.filePath("waiting-solver");
    solver.timeout_ms = floor_ms;
    write_executable(
        solver.program,
        QStringLiteral("#!/bin/sh\nsleep %1\nexec '%2' \"$@\"\n").arg(seconds).arg(fake_solver()).toUtf8());
    return solver;
}

} // namespace

class SolverTimeLimitTest : public QObject {
    Q_OBJECT
private slots:
    void theLimitGrowsWithTheWork_data();
    void theLimitGrowsWithTheWork();
    void aStoppedRunNamesItsWork_data();
    void aStoppedRunNamesItsWork();
    void sommerfeldGroundCountsItsCost();
};

void SolverTimeLimitTest::theLimitGrowsWithTheWork_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("over_sommerfeld");
    QTest::addColumn<bool>("ends");
    // A run of 0.8 s against a floor of 0.5 s: one frequency keeps the floor
    // and is stopped; 500 frequencies over Sommerfeld ground (nec2c needs
    // some 13 s for them here) are let run on.
    QTest::newRow("one frequency in free space") << 1 << false << false;
    QTest::newRow("one frequency over Sommerfeld ground") << 1 << true << false;
    QTest::newRow("500 frequencies over Sommerfeld ground") << 500 << true << true;
}

void SolverTimeLimitTest::theLimitGrowsWithTheWork()
{
    QFETCH(int, points);
    QFETCH(bool, over_sommerfeld);
    QFETCH(bool, ends);
    QTemporaryDir dir;
    AnalysisOptions options = default_options(14.15);
    options.points = points;
    const QuadDesign model = precalc_model(over_sommerfeld ? sommerfeld() : Installation());
    SolverBatch batch;
    const SolverBatch::State state =
        run_batch(batch, {{"sweep", sweep_deck(model, options, 10)}}, waiting_solver(dir, 0.8, 500), 1);
    QCOMPARE(int(state), int(ends ? SolverBatch::State::Done : SolverBatch::State::Failed));
    if (!ends)
        QVERIFY2(sentence_of(batch.failure()).contains("was still running after 0.5 s"),
                 qPrintable(sentence_of(batch.failure())));
}

void SolverTimeLimitTest::aStoppedRunNamesItsWork_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("words");
    QTest::newRow("sweep") << "sweep"
                           << "on the sweep of 41 frequencies in free space and was stopped.";
    QTest::newRow("sweep over Sommerfeld ground") << "sweep over Sommerfeld ground"
                                                  << "on the search for the take-off angle over Sommerfeld ground";
    QTest::newRow("band design") << "band design"
                                 << "on the run of 12 designs at 7 frequencies in free space";
}

void SolverTimeLimitTest::aStoppedRunNamesItsWork()
{
    QFETCH(QString, what);
    QFETCH(QString, words);
    const ScopedEnv hang("FAKE_MODE", "hang");
    QTemporaryDir dir;
    const SolverSettings solver = waiting_solver(dir, 0, 300);
    QString error;
    if (what.startsWith("sweep")) {
        AnalysisOptions options = default_options(14.15);
        options.pattern = false;
        const QuadDesign model = precalc_model(what.contains("Sommerfeld") ? sommerfeld() : Installation());
        error = sentence_of(run_analysis(model, options, solver).failure);
    } else {
        error = sentence_of(run_band_design(BandInput(), std::nullopt, solver, 24).failure);
    }
    QVERIFY2(error.contains(words), qPrintable(error));
    QVERIFY2(error.startsWith("The solver waiting-solver was still running after "), qPrintable(error));
}

void SolverTimeLimitTest::sommerfeldGroundCountsItsCost()
{
    // nec2c needed 12.8 s for a 500-frequency sweep of the quad over
    // Sommerfeld ground on the development machine, 1.4 s in free space: the
    // limit must leave a busy machine several times that, not the free
    // space's time scaled by the margin alone.
    AnalysisOptions options = default_options(14.15);
    options.points = 500;
    const SolverWork free_space = deck_work(sweep_deck(precalc_model(), options, 10));
    const SolverWork over_sommerfeld = deck_work(sweep_deck(precalc_model(sommerfeld()), options, 10));
    QCOMPARE(int(over_sommerfeld.ground), int(GroundCost::Sommerfeld));
    QVERIFY(solver_time_limit_ms(free_space, 1000) >= 4 * 1400);
    QVERIFY2(solver_time_limit_ms(over_sommerfeld, 1000) >= 4 * 12800,
             qPrintable(QString::number(solver_time_limit_ms(over_sommerfeld, 1000))));
}

QTEST_GUILESS_MAIN(SolverTimeLimitTest)
#include "test_solver_time_limit.moc"
