/*
 * Calls the planning and reading functions directly, with small antennas and options or a recorded
 * report, and compares what they return. The path tested is that of an evaluation: structures are
 * grouped, take-off and figure jobs are listed, a job becomes a deck, and the report is split by
 * structure and read into a BandEvaluation. The two reading functions answer with a sentence that
 * is empty on success, so the tests check both that sentence and the result. The slots share no
 * members and can run in any order.
 */
#include "antenna_testing.h"
#include "design_testing.h"
#include "evaluator/evaluation_plan.h"
#include "nec/takeoff.h"
#include "test_support.h"

#include <QtTest>

// The evaluator's plan without a solver: how structures are parted into
// runs, which decks they are, and how a report becomes figures.

namespace {

// The fixture is read and split again on every call. The list is indexed by structure from 0, so
// the rows below may use 0 to 2.
QList<QByteArray> fixture_structures()
{
    return split_structures(read_file(fixture_path("report-nec2c-structures-14.0-14.35.txt")));
}

using Groups = QList<QList<int>>;

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row of its table. Column names and types must match the QFETCH lines.
class EvaluatorPlanTest : public QObject {
    Q_OBJECT
private slots:
    void runGroups_data();
    void runGroups();
    void jobDecksAreTheTwoElementDecks();
    void takeoffOnlyWhereNoElevationIsGiven();
    void soleBandsLimitTheJobs();
    void figuresFromAReport_data();
    void figuresFromAReport();
    void missingPointsAreSaid_data();
    void missingPointsAreSaid();
    void missingStructuresAreSaid();
};

// The rows fit one rule: the fewest runs of at most 16 structures, rounded up to a multiple of the
// parallel count but never more than there are structures, with sizes differing by one at most.
// For 65 structures on 2 streams, 65 / 16 needs 5 runs, rounded up to 6, so five runs hold 11 and
// the last 10.
void EvaluatorPlanTest::runGroups_data()
{
    QTest::addColumn<int>("structures");
    QTest::addColumn<int>("parallel");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("nothing") << 0 << 2 << QList<int>{};
    QTest::newRow("one") << 1 << 2 << QList<int>{1};
    QTest::newRow("two: both cores") << 2 << 2 << QList<int>{1, 1};
    QTest::newRow("a simplex step: both cores") << 4 << 2 << QList<int>{2, 2};
    QTest::newRow("five") << 5 << 2 << QList<int>{3, 2};
    QTest::newRow("one stream") << 3 << 1 << QList<int>{3};
    QTest::newRow("three steps") << 13 << 2 << QList<int>{7, 6};
    QTest::newRow("at the limit") << 32 << 2 << QList<int>{16, 16};
    QTest::newRow("forty: at most 16 a run, two a core") << 40 << 2 << QList<int>{10, 10, 10, 10};
    QTest::newRow("the grid and Pre-calc") << 65 << 2 << QList<int>{11, 11, 11, 11, 11, 10};
    QTest::newRow("three streams") << 40 << 3 << QList<int>{14, 13, 13};
    QTest::newRow("past eight runs") << 126 << 2 << QList<int>{16, 16, 16, 16, 16, 16, 15, 15};
}

void EvaluatorPlanTest::runGroups()
{
    QFETCH(int, structures);
    QFETCH(int, parallel);
    QFETCH(QList<int>, sizes);
    const Groups groups = run_groups(structures, parallel);
    QList<int> got;
    // The groups laid end to end: five structures on two streams give {0, 1, 2} and {3, 4}, which
    // must read 0 to 4. Results can then be matched to structures by position.
    QList<int> order;
    for (const QList<int>& group : groups) {
        got << int(group.size());
        order << group;
    }
    QCOMPARE(got, sizes);
    // Every structure once, in order.
    for (int i = 0; i < int(order.size()); ++i)
        QCOMPARE(order[i], i);
    // The loop covers only the indices that were handed out; this count ties them to the number
    // asked for.
    QCOMPARE(int(order.size()), structures);
}

void EvaluatorPlanTest::jobDecksAreTheTwoElementDecks()
{
    // The take-off deck and a band's sweep of the two-element model, as the
    // analysis and the band design write them today.
    const QuadDesign d{14.175, 0.001, 2.662, 2.812, 2.995, over(Ground::Average, 15)};
    EvaluationOptions options;
    options.frequencies = {linear_steps(14.0, 14.35, 7)};
    // The expected deck is made from the design alone, so neither the seven sweep frequencies nor
    // the elevation argument may show in a take-off deck.
    QCOMPARE(job_deck(antenna_of(d), {0, 0, true}, options, 0), takeoff_deck(d));
    DeckOptions sweep;
    sweep.frequencies = linear_steps(14.0, 14.35, 7);
    sweep.cuts = {boom_directions(11)};
    QCOMPARE(job_deck(antenna_of(d), {0, 0, false}, options, 11), build_deck(d, sweep));
    // Seven points make six steps of 0.35 / 6 MHz, and the second point, 14.0583333..., is
    // expected as 14.058333: the frequencies are rounded to six decimals.
    QCOMPARE(step_frequencies(band_steps(antenna_of(d), 0, options)),
             (QList<double>{14.0, 14.058333, 14.116667, 14.175, 14.233333, 14.291667, 14.35}));
    // Without steps for the band: its own frequency alone.
    QCOMPARE(step_frequencies(band_steps(two_bands(), 1, options)), QList<double>{21.225});
}

void EvaluatorPlanTest::soleBandsLimitTheJobs()
{
    // Three designs of two bands over a ground: the first asks band 1 alone,
    // the second every band (-1), the third has no entry (every band).
    EvaluationOptions options;
    options.sole_band = {1, -1};
    options.pattern = true;
    const Antenna a = two_bands(over(Ground::Good, 15));
    const QList<Antenna> designs{a, a, a};
    // One result for each design with one entry for each band, so that figure_jobs finds a place
    // for every design and band index.
    QList<DesignEvaluation> results(3, DesignEvaluation{QList<BandEvaluation>(2)});
    // Reduces the jobs to their design and band, each pair once in order of first appearance. With
    // the pattern asked for, a pair has two figure jobs, so the count is checked separately.
    const auto pairs = [](const QList<EvaluationJob>& jobs) {
        QList<QPair<int, int>> found;
        for (const EvaluationJob& job : jobs)
            if (!found.contains(qMakePair(job.design, job.band)))
                found << qMakePair(job.design, job.band);
        return found;
    };
    const QList<QPair<int, int>> expected{{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    QCOMPARE(pairs(takeoff_jobs(designs, options)), expected);
    const QList<EvaluationJob> figures = figure_jobs(designs, results, options);
    QCOMPARE(pairs(figures), expected);
    QCOMPARE(figures.size(), 10); // the figures and the pattern of each
}

void EvaluatorPlanTest::takeoffOnlyWhereNoElevationIsGiven()
{
    EvaluationOptions options;
    // One elevation is given, for band 0 alone. The design without a ground gets no job even for
    // band 1, which leaves band 1 of the second design; once the list is cleared, both bands over
    // ground need one.
    options.elevations = {12.0};
    const QList<EvaluationJob> jobs = takeoff_jobs({two_bands(), two_bands(over(Ground::Good, 15))}, options);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].design, 1);
    QCOMPARE(jobs[0].band, 1);
    QVERIFY(jobs[0].takeoff);
    options.elevations.clear();
    QCOMPARE(takeoff_jobs({two_bands(over(Ground::Good, 15))}, options).size(), 2);
}

void EvaluatorPlanTest::figuresFromAReport_data()
{
    // tests/fixtures/README.md: nec2c's report of three structures, 14.000,
    // 14.175 and 14.350 MHz; the first two have a reflector (forward is phi
    // 180), the third a director (forward is phi 0).
    QTest::addColumn<int>("structure");
    QTest::addColumn<double>("forward");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("forward_gain");
    QTest::addColumn<double>("back_gain");
    QTest::newRow("reflector") << 0 << 180.0 << 82.224 << -36.266 << 7.69 << -6.92;
    QTest::newRow("director") << 2 << 0.0 << 56.269 << -110.41 << 5.20 << 1.51;
}

void EvaluatorPlanTest::figuresFromAReport()
{
    QFETCH(int, structure);
    QFETCH(double, forward);
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, forward_gain);
    QFETCH(double, back_gain);
    BandEvaluation band;
    // The forward angle decides which of the two opposite directions counts as the front. For the
    // reflector row, 180 makes 7.69 the forward gain and -6.92 the back gain, a front-to-back of
    // 14.61 dB; with 0 the two would change places.
    const QString problem =
        read_figures(parse_report(fixture_structures()[structure]), {14.0, 14.175, 14.35}, forward, band);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(band.computed);
    QCOMPARE(band.points.size(), 3);
    QCOMPARE(band.points[0].frequency, 14.0);
    QCOMPARE(band.points[0].z, std::complex<double>(r, x));
    QCOMPARE(band.points[0].forward_gain, forward_gain);
    QCOMPARE(band.points[0].back_gain, back_gain);
    QCOMPARE(band.points[0].front_to_back, forward_gain - back_gain);
}

void EvaluatorPlanTest::missingPointsAreSaid_data()
{
    QTest::addColumn<QList<double>>("frequencies");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<QString>("missing");
    QTest::newRow("a fourth frequency") << QList<double>{14.0, 14.175, 14.35, 14.525} << 0.0 << "14.525 MHz";
    QTest::newRow("another frequency") << QList<double>{14.0, 14.2, 14.35} << 0.0 << "14.200 MHz";
    // The frequency is in the report here, but its pattern has no row at 10 degrees. A gain
    // missing at the elevation is reported like a missing frequency, by the frequency it belongs
    // to.
    QTest::newRow("another elevation") << QList<double>{14.0} << 10.0 << "14.000 MHz";
}

void EvaluatorPlanTest::missingPointsAreSaid()
{
    QFETCH(QList<double>, frequencies);
    QFETCH(double, elevation);
    QFETCH(QString, missing);
    BandEvaluation band;
    // The elevation is an input to read_figures and must be set before the call.
    band.elevation = elevation;
    const QString problem = read_figures(parse_report(fixture_structures()[1]), frequencies, 180, band);
    QVERIFY2(problem.contains(missing), qPrintable(problem));
    // A partly matching report must not count as computed: in the second row 14.0 MHz is found
    // before 14.2 is missed.
    QVERIFY(!band.computed);
}

void EvaluatorPlanTest::missingStructuresAreSaid()
{
    // A finished run filled in by hand, with exit code 1 but a whole report of three structures.
    DeckRun run;
    run.ended = true;
    run.outcome.started = true;
    run.outcome.exit_code = 1;
    run.report = read_file(fixture_path("report-nec2c-structures-14.0-14.35.txt"));
    SolverService solver(SolverSettings{real_solver(), 10000});
    QList<QByteArray> parts;
    // The exit code alone is no failure: as long as all the structures asked for are there, the
    // parts are handed over. It is mentioned only when the report falls short, as in the call for
    // four.
    QVERIFY(run_parts(run, 3, "structures", solver, parts).isEmpty());
    QCOMPARE(parts.size(), 3);
    const QString problem = run_parts(run, 4, "structures", solver, parts);
    QVERIFY2(problem.startsWith("The solver's report holds 3 of the 4 structures it was given. The solver "),
             qPrintable(problem));
    QVERIFY2(problem.contains("exit code 1"), qPrintable(problem));
}

QTEST_GUILESS_MAIN(EvaluatorPlanTest)
#include "test_evaluator_plan.moc"
