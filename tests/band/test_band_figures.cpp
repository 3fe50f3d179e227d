// A design's figures across a band, from the solver's report of its structure.
#include "band/band_figures.h"
#include "band/band_space.h"
#include "base/text_file.h"
#include "evaluator/evaluation_plan.h"
#include "nec/report_parser.h"
#include "nec/structure_deck.h"
#include "test_support.h"

#include <QtTest>
#include <cmath>

namespace {

// The three structures of tests/fixtures/deck-structures-14.0-14.35.txt.
const QList<QuadDesign> kFixtureDesigns{QuadDesign{14.175, 0.001, 2.662, 2.812, 2.995},
                                        QuadDesign{14.175, 0.001, 2.662, 2.9, 2.5},
                                        QuadDesign{14.175, 0.001, 2.7, 2.55, 2.0}};

BandInput three_points()
{
    BandInput input;
    input.points = 3;
    return input;
}

QList<QList<FrequencyBlock>> fixture_structures()
{
    QList<QList<FrequencyBlock>> structures;
    for (const QByteArray& part : split_structures(read_file(fixture_path("report-nec2c-structures-14.0-14.35.txt"))))
        structures << parse_report(part);
    return structures;
}

// The deck the evaluator writes for a design of the band.
QStringList band_deck(const QuadDesign& design, const BandInput& input)
{
    return job_deck(antenna_of(design), {0, 0, false}, band_evaluation(input), input.elevation);
}

// A design's figures from its structure's report, read as the evaluator
// reads it; `problem` says what the report lacks.
BandFigures band_figures(const QList<FrequencyBlock>& report, const QuadDesign& design, const BandInput& input,
                         QString& problem)
{
    BandEvaluation band;
    band.elevation = input.elevation;
    problem = read_figures(report, band_frequencies(input), forward_phi(antenna_of(design).bands[0]), band);
    return band_figures(band, input);
}

} // namespace

class BandFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void frequenciesAndDeck();
    void figuresOfAReflector_data();
    void figuresOfAReflector();
    void forwardOfADirector();
    void score_data();
    void score();
    void notComputedAndMissing();
    void candidateDecksAreTheFixture();
    void runWithoutItsReportSaysWhy();
    void spaceKeepsTheRole();
};

void BandFiguresTest::frequenciesAndDeck()
{
    const BandInput input; // 14.000 to 14.350 MHz, 7 points
    const QList<double> f = band_frequencies(input);
    QCOMPARE(f.size(), 7);
    QCOMPARE(f.first(), 14.0);
    QCOMPARE(f[1], 14.058333);
    QCOMPARE(f[3], 14.175);
    QCOMPARE(f.last(), 14.35);
    const QStringList deck = band_deck(kFixtureDesigns[0], input);
    QVERIFY(deck.contains("FR 0,7,0,0, 14 , 0.0583333333333 ,"));
    QCOMPARE(deck.last(), QString("EN"));
}

void BandFiguresTest::figuresOfAReflector_data()
{
    QTest::addColumn<bool>("quarter_wave");
    QTest::addColumn<double>("highest_swr");
    QTest::addColumn<double>("highest_swr_frequency");
    // Structure 1's feed impedances (fixture README): 82.224 - j36.266 at
    // 14.000, 121.50 - j1.1345 at 14.175, 152.32 + j17.795 at 14.350 MHz. On
    // 50 ohms directly, |G| = |Z - 50| / |Z + 50| gives SWR 2.0952, 2.4303 and
    // 3.0929. Through 75 ohms cut for 14.175 MHz, Zin = 75 (Z cos bl + j75 sin
    // bl) / (75 cos bl + jZ sin bl) with bl = (pi/2) f / 14.175: SWR 1.6035,
    // 1.0807 and 1.3865 (worked in double precision by hand, Python).
    QTest::newRow("direct on 50") << false << 3.0929152656151238 << 14.35;
    QTest::newRow("quarter wave of 75 on 50") << true << 1.603522218538212 << 14.0;
}

void BandFiguresTest::figuresOfAReflector()
{
    QFETCH(bool, quarter_wave);
    QFETCH(double, highest_swr);
    QFETCH(double, highest_swr_frequency);
    BandInput input = three_points();
    input.feed = quarter_wave ? BandFeed::QuarterWave : BandFeed::Direct;
    QString problem;
    const BandFigures figures = band_figures(fixture_structures()[0], kFixtureDesigns[0], input, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(figures.computed);
    QCOMPARE(figures.points.size(), 3);
    QCOMPARE(figures.points[1].z, std::complex<double>(121.50, -1.1345));
    // Forward is phi 180, away from the reflector: F/B 7.69 + 6.92 = 14.61,
    // 7.16 + 20.94 = 28.10 and 6.66 + 9.84 = 16.50 dB.
    QCOMPARE(figures.points[0].forward_gain, 7.69);
    QCOMPARE(figures.points[0].back_gain, -6.92);
    QVERIFY(std::fabs(figures.lowest_fb - 14.61) < 1e-9);
    QCOMPARE(figures.lowest_fb_frequency, 14.0);
    QCOMPARE(figures.lowest_gain, 6.66);
    QVERIFY(std::fabs(figures.lowest_gain_frequency - 14.35) < 1e-9);
    QVERIFY(std::fabs(figures.highest_swr - highest_swr) < 1e-9);
    QVERIFY(std::fabs(figures.highest_swr_frequency - highest_swr_frequency) < 1e-9);
}

void BandFiguresTest::forwardOfADirector()
{
    // Structure 3's second loop (2.55) is smaller than its driven (2.7):
    // forward is phi 0. Gains phi 0 / phi 180: 5.20 / 1.51, 5.56 / 1.31,
    // 6.00 / 1.14 dB.
    QString problem;
    const BandFigures figures = band_figures(fixture_structures()[2], kFixtureDesigns[2], three_points(), problem);
    QVERIFY(problem.isEmpty());
    QCOMPARE(figures.points[0].forward_gain, 5.20);
    QVERIFY(std::fabs(figures.lowest_fb - 3.69) < 1e-9);
    QCOMPARE(figures.lowest_fb_frequency, 14.0);
    QCOMPARE(figures.lowest_gain, 5.20);
}

void BandFiguresTest::score_data()
{
    QTest::addColumn<int>("goal");
    QTest::addColumn<double>("highest_swr");
    QTest::addColumn<double>("lowest_fb");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("violation");
    const double inf = std::numeric_limits<double>::infinity();
    const int fb = int(BandGoal::FrontToBack);
    const int gain = int(BandGoal::Gain);
    // Return loss -20 log10((s - 1) / (s + 1)): 9.5424 dB at SWR 2, 6.0206 at
    // 3, 0 when everything is reflected. Lowest gain 6.5 in every row.
    QTest::newRow("F/B, within the limit") << fb << 1.5 << 14.6 << 14.6 << 0.0;
    QTest::newRow("F/B, on the limit") << fb << 2.0 << 14.6 << 14.6 << 0.0;
    QTest::newRow("F/B, SWR 3") << fb << 3.0 << 14.6 << 14.6 << 3.521825181113626;
    QTest::newRow("F/B, all reflected") << fb << inf << 14.6 << 14.6 << 9.54242509439325;
    QTest::newRow("gain, above the floor") << gain << 1.5 << 14.6 << 6.5 << 0.0;
    QTest::newRow("gain, 4 dB under the floor") << gain << 1.5 << 6.0 << 6.5 << 4.0;
    QTest::newRow("gain, both") << gain << 3.0 << 6.0 << 6.5 << 7.521825181113626;
}

void BandFiguresTest::score()
{
    QFETCH(int, goal);
    QFETCH(double, highest_swr);
    QFETCH(double, lowest_fb);
    QFETCH(double, value);
    QFETCH(double, violation);
    BandInput input;
    input.goal = BandGoal(goal);
    BandFigures figures;
    figures.computed = true;
    figures.highest_swr = highest_swr;
    figures.lowest_fb = lowest_fb;
    figures.lowest_gain = 6.5;
    const Score s = band_score(figures, input);
    QCOMPARE(s.value, value);
    QVERIFY2(std::fabs(s.violation - violation) < 1e-12, qPrintable(QString::number(s.violation, 'g', 17)));
    QCOMPARE(meets_limits(figures, input), violation == 0);
}

void BandFiguresTest::notComputedAndMissing()
{
    QList<FrequencyBlock> report = fixture_structures()[1];
    report[1].resistance = std::nan("");
    QString problem;
    BandFigures figures = band_figures(report, kFixtureDesigns[1], three_points(), problem);
    QVERIFY(problem.isEmpty()); // the run went well; the design is unusable
    QVERIFY(!figures.computed);
    QVERIFY(std::isinf(band_score(figures, three_points()).violation));

    report.removeLast();
    figures = band_figures(report, kFixtureDesigns[1], three_points(), problem);
    QCOMPARE(problem, QString("The solver's report lacks the feed impedance or the gains at 14.350 MHz."));
    QVERIFY(!figures.computed);
    report = fixture_structures()[1];
    report[2].tables.clear();
    figures = band_figures(report, kFixtureDesigns[1], three_points(), problem);
    QCOMPARE(problem, QString("The solver's report lacks the feed impedance or the gains at 14.350 MHz."));
}

void BandFiguresTest::candidateDecksAreTheFixture()
{
    QList<QStringList> structures;
    for (const QuadDesign& design : kFixtureDesigns)
        structures << band_deck(design, three_points());
    QCOMPARE(crlf_lines(structure_deck(structures)), read_file(fixture_path("deck-structures-14.0-14.35.txt")));

    DeckRun run;
    run.ended = true;
    run.outcome.started = true;
    run.report = read_file(fixture_path("report-nec2c-structures-14.0-14.35.txt"));
    QList<QByteArray> parts;
    QVERIFY(run_parts(run, 3, "designs", SolverService(), parts).isEmpty());
    QString problem;
    const BandFigures figures = band_figures(parse_report(parts[1]), kFixtureDesigns[1], three_points(), problem);
    QVERIFY(problem.isEmpty());
    QCOMPARE(figures.points[2].z, std::complex<double>(170.36, -20.548));
}

void BandFiguresTest::runWithoutItsReportSaysWhy()
{
    // nec2c stopped by a bad card: exit code 255, the card error in its report.
    DeckRun run;
    run.ended = true;
    run.outcome.started = true;
    run.outcome.exit_code = 255;
    const QByteArray whole = read_file(fixture_path("report-nec2c-structures-14.0-14.35.txt"));
    const qsizetype second = whole.indexOf("STRUCTURE SPECIFICATION", 2000);
    run.report = whole.left(whole.lastIndexOf('\n', second) + 1) + "  GEOMETRY DATA CARD ERROR\n";
    SolverSettings settings;
    settings.program = real_solver();
    SolverService solver(settings);
    QVERIFY(solver.find());
    QList<QByteArray> parts;
    const QString problem = run_parts(run, 3, "designs", solver, parts);
    QCOMPARE(problem,
             QString("The solver's report holds 1 of the 3 designs it was given. The solver nec2c ended "
                     "(exit code 255). It said: GEOMETRY DATA CARD ERROR"));
}

void BandFiguresTest::spaceKeepsTheRole()
{
    BandInput input;
    for (bool director : {false, true}) {
        input.director = director;
        const BandSpace space = band_space(input);
        // Every corner of the box keeps the role asked for.
        for (double ratio : {space.low[1], space.high[1]}) {
            const QuadDesign d = design_at({space.low[0], ratio, space.low[2]}, input);
            QCOMPARE(d.second_is_reflector(), !director);
        }
        // Pre-calc of the centre lies inside, and a point goes back to itself to the millimetre.
        const Point start = point_of(band_start(input), input);
        for (int i = 0; i < 3; ++i)
            QVERIFY(start[i] > space.low[i] && start[i] < space.high[i]);
        const QuadDesign again = design_at(start, input);
        QCOMPARE(again.driven, band_start(input).driven);
        QCOMPARE(again.second, band_start(input).second);
        QCOMPARE(again.spacing, band_start(input).spacing);
        QCOMPARE(again.frequency, 14.175);
    }
    // Pre-calc at 14.175 MHz: 37.74 / 14.175 = 2.66243 gives 2.662, 1.056 times
    // it 2.812, 1.125 times it 2.995.
    input.director = false;
    QCOMPARE(band_start(input).driven, 2.662);
    QCOMPARE(band_start(input).second, 2.812);
    QCOMPARE(band_start(input).spacing, 2.995);
}

QTEST_GUILESS_MAIN(BandFiguresTest)
#include "test_band_figures.moc"
