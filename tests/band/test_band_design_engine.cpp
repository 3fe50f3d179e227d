// The design for a band with the real nec2c on a small budget, its cancel and
// its failures. The search's quality is shown by bench/bench_band_optimum.
#include "band/band_design_engine.h"
#include "evaluator/evaluation_plan.h"
#include "scoped_env.h"
#include "solver_testing.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// FB Ref All at 14.175 MHz (halvane --batch --frequency 14.175 --precalc fb-ref-all).
const QuadDesign kFbRefAll{14.175, 0.001, 2.66249558459968, 2.80956068493999, 2.995};

// The figures of one design from a run of nec2c of its own.
BandFigures lone_figures(const QuadDesign& design, const BandInput& input)
{
    const EvaluationOutcome outcome = evaluate({antenna_of(design)}, band_evaluation(input), nec2c());
    if (outcome.state != EvaluationOutcome::State::Done || outcome.solver_runs != 1)
        return {};
    return band_figures(outcome.designs[0].bands[0], input);
}

} // namespace

class BandDesignEngineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void smallBudgetOnNec2c_data();
    void smallBudgetOnNec2c();
    void eachRunsFiguresGoWithItsOwnDesigns_data();
    void eachRunsFiguresGoWithItsOwnDesigns();
    void theClosestIsNeverBeatenByTheStart();
    void theDefaultDesignReachesTheOptimum();
    void cancelDuringARun();
    void cancelBeforeTheFirstRun();
    void failingSolverStopsItInItsOwnWords();
    void badInputRunsNothing();
};

void BandDesignEngineTest::initTestCase()
{
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
}

void BandDesignEngineTest::smallBudgetOnNec2c_data()
{
    QTest::addColumn<bool>("quarter_wave");
    QTest::addColumn<double>("before_highest_swr");
    // FB Ref All over 14.000-14.350 MHz on nec2c 1.3: lowest F/B 13.91 dB at
    // 14.000 MHz; on 50 ohms directly its SWR reaches 3.08 (at 14.350 MHz),
    // through the 75 ohm section 1.645 (at 14.000 MHz).
    QTest::newRow("quarter wave") << true << 1.645;
    QTest::newRow("direct") << false << 3.08;
}

void BandDesignEngineTest::smallBudgetOnNec2c()
{
    QFETCH(bool, quarter_wave);
    QFETCH(double, before_highest_swr);
    BandInput input;
    input.feed = quarter_wave ? BandFeed::QuarterWave : BandFeed::Direct;
    BandDesignEngine engine;
    QSignalSpy finished(&engine, &BandDesignEngine::finished);
    QList<int> tried;
    connect(&engine, &BandDesignEngine::progress, this, [&](const BandProgress& p) { tried << p.candidates; });
    // Pre-calc of 14.175 and the first 23 points of the grid: one batch, two runs of 12.
    QVERIFY(engine.start(input, kFbRefAll, nec2c(), 24).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    const BandDesignOutcome& outcome = engine.outcome();
    QCOMPARE(int(outcome.state), int(BandDesignOutcome::State::Done));
    const BandDesignResult& r = outcome.result;
    QCOMPARE(r.candidates, 24);
    QVERIFY(r.budget_spent);
    QCOMPARE(r.solver_runs, 3); // two of candidates, one of the model before
    QVERIFY(!tried.isEmpty());
    QCOMPARE(tried.last(), 24);
    QVERIFY(std::is_sorted(tried.begin(), tried.end()));

    // The design's figures are its own: the same as a lone run of it.
    const BandFigures lone = lone_figures(r.design, input);
    QVERIFY(lone.computed);
    QCOMPARE(r.figures.points.size(), 7);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(r.figures.points[i].z, lone.points[i].z);
        QCOMPARE(r.figures.points[i].front_to_back, lone.points[i].front_to_back);
    }
    QCOMPARE(r.design.frequency, 14.175);
    QCOMPARE(r.design.radius, 0.001);
    QCOMPARE(r.meets_limits, r.figures.highest_swr <= 2);

    QVERIFY(r.has_before);
    QVERIFY(r.before_problem.isEmpty());
    QVERIFY(std::fabs(r.before_figures.lowest_fb - 13.91) < 0.005);
    QCOMPARE(r.before_figures.lowest_fb_frequency, 14.0);
    QVERIFY2(std::fabs(r.before_figures.highest_swr - before_highest_swr) < 0.005,
             qPrintable(QString::number(r.before_figures.highest_swr)));
}

void BandDesignEngineTest::eachRunsFiguresGoWithItsOwnDesigns_data()
{
    QTest::addColumn<bool>("director");
    QTest::addColumn<int>("goal");
    // One batch: Pre-calc's design and the whole coarse grid, 65 candidates
    // in 5 runs. For these goals the best of them lies past the first run,
    // where figures read against another run's designs would show.
    QTest::newRow("gain goal") << false << int(BandGoal::Gain);
    QTest::newRow("director, F/B goal") << true << int(BandGoal::FrontToBack);
}

void BandDesignEngineTest::eachRunsFiguresGoWithItsOwnDesigns()
{
    QFETCH(bool, director);
    QFETCH(int, goal);
    const int budget = 65;
    BandInput input;
    input.director = director;
    input.goal = BandGoal(goal);
    BandDesignEngine engine;
    QSignalSpy finished(&engine, &BandDesignEngine::finished);
    QVERIFY(engine.start(input, std::nullopt, nec2c(), budget).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    const BandDesignResult& r = engine.outcome().result;
    QCOMPARE(int(engine.outcome().state), int(BandDesignOutcome::State::Done));
    QCOMPARE(r.solver_runs, run_groups(budget, 2).size());

    const BandFigures lone = lone_figures(r.design, input);
    QVERIFY(lone.computed);
    QCOMPARE(r.figures.points.size(), lone.points.size());
    for (qsizetype i = 0; i < lone.points.size(); ++i) {
        QCOMPARE(r.figures.points[i].z, lone.points[i].z);
        QCOMPARE(r.figures.points[i].front_to_back, lone.points[i].front_to_back);
    }
}

void BandDesignEngineTest::theClosestIsNeverBeatenByTheStart()
{
    // The stand-in solver: 120 ohms at every frequency, the reactance
    // 400 ohm/m x (driven half side - 2.6004 m), F/B 27 dB. On 50 ohms
    // directly no design meets SWR 2; the least SWR, 2.4, is the model's that
    // the window held, whose driven half side of 2.6004 m lies between the
    // millimetres the candidates are built to.
    const ScopedEnv reactance("FAKE_REACT", "400,2.6004");
    SolverSettings solver;
    solver.program = fake_solver();
    BandInput input;
    input.feed = BandFeed::Direct;
    const QuadDesign start{14.175, 0.001, 2.6004, 2.75, 2.9};
    const BandDesignOutcome outcome = run_band_design(input, start, solver, 120);
    QCOMPARE(int(outcome.state), int(BandDesignOutcome::State::Done));
    const BandDesignResult& r = outcome.result;
    QVERIFY(!r.meets_limits);
    QVERIFY(r.has_before);
    QCOMPARE(r.before_figures.highest_swr, 2.4);
    QCOMPARE(r.figures.highest_swr, 2.4);
    QCOMPARE(r.design.driven, 2.6004);
    QCOMPARE(r.figures.lowest_fb, r.before_figures.lowest_fb);
}

void BandDesignEngineTest::theDefaultDesignReachesTheOptimum()
{
    // The default 20 m design (F/B goal, SWR <= 2 through the 75 ohm section)
    // against the best of a brute-force grid of some 11 500 designs
    // (bench_band_optimum): a lowest F/B of 16.93 dB. The search, in its
    // budget, must come within 0.05 dB of it; its simplexes stall on the
    // ridge of the max-min short of that unless they restart wide enough.
    const BandDesignOutcome outcome = run_band_design(BandInput(), std::nullopt, nec2c());
    QCOMPARE(int(outcome.state), int(BandDesignOutcome::State::Done));
    const BandDesignResult& r = outcome.result;
    QVERIFY(r.meets_limits);
    QVERIFY2(r.figures.lowest_fb >= 16.93 - 0.05, qPrintable(QString::number(r.figures.lowest_fb)));
    QVERIFY(r.candidates <= kBandBudget);
}

void BandDesignEngineTest::cancelDuringARun()
{
    // A stand-in that sleeps before nec2c does the work: the runs are under way when cancelled.
    QTemporaryDir dir;
    const SolverSettings slow = script(dir, QStringLiteral("sleep 30\nexec '%1' \"$@\"\n").arg(real_solver()).toUtf8());
    BandDesignEngine engine;
    QSignalSpy finished(&engine, &BandDesignEngine::finished);
    QVERIFY(engine.start(BandInput(), kFbRefAll, slow).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(engine.solver_process_ids().size() == 2, 5000);
    const QList<qint64> pids = engine.solver_process_ids();
    const QString folder = engine.folder();
    QVERIFY(QDir(folder).exists());
    engine.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(int(engine.outcome().state), int(BandDesignOutcome::State::Cancelled));
    QVERIFY(!engine.running());
    QVERIFY(!QDir(folder).exists());
    for (qint64 pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(!group_alive(pid), 3000); // the sleep too, a moment later
}

void BandDesignEngineTest::cancelBeforeTheFirstRun()
{
    BandDesignEngine engine;
    QSignalSpy finished(&engine, &BandDesignEngine::finished);
    QVERIFY(engine.start(BandInput(), std::nullopt, nec2c()).isEmpty());
    QCOMPARE(finished.size(), 0); // never from inside start()
    engine.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(int(engine.outcome().state), int(BandDesignOutcome::State::Cancelled));
    QCOMPARE(engine.outcome().result.solver_runs, 0);
}

void BandDesignEngineTest::failingSolverStopsItInItsOwnWords()
{
    QTemporaryDir dir;
    const BandDesignOutcome outcome =
        run_band_design(BandInput(), std::nullopt, script(dir, "echo 'CANNOT ALLOCATE MATRIX' >&2\nexit 3\n"));
    QCOMPARE(int(outcome.state), int(BandDesignOutcome::State::Failed));
    QVERIFY2(sentence_of(outcome.failure).startsWith("The solver's report holds 0 of the 11 designs it was given."),
             qPrintable(sentence_of(outcome.failure)));
    QVERIFY2(sentence_of(outcome.failure).contains("ended (exit code 3). It said: CANNOT ALLOCATE MATRIX"),
             qPrintable(sentence_of(outcome.failure)));
}

void BandDesignEngineTest::badInputRunsNothing()
{
    BandInput input;
    input.high = 13.9;
    input.points = 1;
    input.swr_limit = 1;
    BandDesignEngine engine;
    const QList<BandProblem> problems = engine.start(input, std::nullopt, nec2c());
    QCOMPARE(problems.size(), 3);
    QCOMPARE(problems[0].sentence, QString("The band's high edge must be above its low edge (14 MHz)."));
    QCOMPARE(problems[1].field, BandField::Points);
    QCOMPARE(problems[2].sentence, QString("The SWR limit must be a number above 1."));
    QVERIFY(!engine.running());
}

QTEST_GUILESS_MAIN(BandDesignEngineTest)
#include "test_band_design_engine.moc"
