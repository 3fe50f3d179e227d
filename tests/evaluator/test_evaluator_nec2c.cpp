#include "antenna_testing.h"
#include "evaluator/evaluator.h"
#include "nec/report_parser.h"
#include "solver_testing.h"
#include "test_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The evaluator on the real nec2c, against decks written by hand from the
// NEC-2 card definitions (GW tag, segments, both ends, radius; GE; GN; LD 4
// a series R + jX on segments of a tag; EX 0 a voltage source; FR; RP; EN).

namespace {

// 20 m and 15 m on one spider, 15 m above average ground.
Antenna two_bands_over_ground()
{
    Antenna a = two_bands();
    a.installation.ground = Ground::Average;
    a.installation.height = 15;
    return a;
}

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

// A square loop of half side a in the plane x, centred at height h: four
// wires of 11 segments, the top first (its middle segment, 6, is the feed).
QStringList hand_loop(int tag, double x, double a, double h)
{
    QStringList cards;
    auto gw = [&](int t, double y1, double z1, double y2, double z2) {
        cards << QStringList{"GW",       QString::number(t), "11",       number(x),  number(y1),
                             number(z1), number(x),          number(y2), number(z2), "0.001"}
                     .join(' ');
    };
    gw(tag, a, h + a, -a, h + a);
    gw(tag + 1, a, h - a, -a, h - a);
    gw(tag + 2, -a, h - a, -a, h + a);
    gw(tag + 3, a, h - a, a, h + a);
    return cards;
}

QList<FrequencyBlock> run_hand_deck(const QStringList& cards)
{
    return parse_report(real_solver_report(cards));
}

const PatternRow* row_at(const QList<PatternRow>& rows, double theta, double phi)
{
    for (const PatternRow& row : rows)
        if (row.theta == theta && row.phi == phi)
            return &row;
    return nullptr;
}

} // namespace

class EvaluatorNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed"); }
    void threeLoopsAgreeWithAHandDeck();
    void twoNestedBandsAgreeWithHandDecks();
    void whatTheOtherDrivenLoopIsMatters();
    void singleFrequenciesShareRunsAndAgreeWithLoneRuns();
    void cancelEndsTheRuns();
    void failuresAreSaid();
};

void EvaluatorNec2cTest::threeLoopsAgreeWithAHandDeck()
{
    EvaluationOptions options;
    options.frequencies = {linear_steps(14.0, 14.35, 3)};
    const EvaluationOutcome outcome = evaluate({three_loops()}, options, nec2c(60000));
    QVERIFY2(outcome.state == EvaluationOutcome::State::Done, qPrintable(sentence_of(outcome.failure)));
    QCOMPARE(outcome.solver_runs, 1);
    const BandEvaluation& band = outcome.designs.at(0).bands.at(0);
    QVERIFY(band.computed);
    QCOMPARE(band.points.size(), 3);

    // Free space; the loops centred half a wavelength up (nothing depends on it).
    const double h = 150 / 14.175;
    QStringList cards = {"CM three elements by hand", "CE"};
    cards << hand_loop(1, -2.4, 2.77, h) << hand_loop(5, 0, 2.66, h) << hand_loop(9, 2.2, 2.55, h);
    cards << "GE 0"
          << "FR 0 3 0 0 14.0 0.175"
          << "GN -1"
          << "EX 0 5 6 0 1 0"
          << "RP 0 1 2 1000 90 0 0 180"
          << "EN";
    const QList<FrequencyBlock> hand = run_hand_deck(cards);
    QCOMPARE(hand.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const PointFigures& p = band.points[i];
        QCOMPARE(p.frequency, 14.0 + 0.175 * i);
        QCOMPARE(p.z, std::complex<double>(hand[i].resistance, hand[i].reactance));
        // Forward is phi 0: away from the reflector, towards the director.
        QCOMPARE(p.forward_gain, row_at(hand[i].tables.at(0), 90, 0)->gain);
        QCOMPARE(p.back_gain, row_at(hand[i].tables.at(0), 90, 180)->gain);
    }
    QVERIFY(band.points[1].front_to_back > 10);
}

void EvaluatorNec2cTest::twoNestedBandsAgreeWithHandDecks()
{
    const Antenna antenna = two_bands_over_ground();
    const EvaluationOutcome outcome = evaluate({antenna}, EvaluationOptions(), nec2c(60000));
    QVERIFY2(outcome.state == EvaluationOutcome::State::Done, qPrintable(sentence_of(outcome.failure)));
    QCOMPARE(outcome.solver_runs, 4); // the take-off angles (two runs at once), then the figures
    for (int b = 0; b < 2; ++b) {
        const BandEvaluation& band = outcome.designs.at(0).bands.at(b);
        QVERIFY(band.computed && band.takeoff_found);
        const int fed = b == 0 ? 5 : 13;
        const int other = b == 0 ? 13 : 5;
        QStringList cards = {"CM two bands by hand", "CE"};
        for (int l = 0; l < 4; ++l) {
            const QuadLoop& loop = antenna.bands[l / 2].loops[l % 2];
            cards << hand_loop(4 * l + 1, loop.position, loop.half_side, 15);
        }
        cards << "GE 1"
              << "FR 0 1 0 0 " + number(antenna.bands[b].frequency) << "GN 0 0 0 0 13 0.005"
              << QString("LD 4 %1 6 6 50 0").arg(other) << QString("EX 0 %1 6 0 1 0").arg(fed);
        // First the upper half of the vertical plane through the boom: the
        // forward side (phi 0, theta 0 to 90) peaks at the take-off angle.
        QList<FrequencyBlock> hand = run_hand_deck(cards + QStringList{"RP 0 91 1 1000 0 0 1 0", "EN"});
        QCOMPARE(hand.size(), 1);
        const PatternRow* peak = &hand[0].tables.at(0).first();
        for (const PatternRow& row : hand[0].tables.at(0))
            if (row.gain > peak->gain || (row.gain == peak->gain && row.theta > peak->theta))
                peak = &row;
        const PatternRow top = *peak; // a copy: the next run replaces the rows it points into
        QCOMPARE(band.elevation, 90 - top.theta);
        // Then the two directions along the boom at that elevation.
        hand = run_hand_deck(cards + QStringList{QString("RP 0 1 2 1000 %1 0 0 180").arg(top.theta), "EN"});
        QCOMPARE(hand.size(), 1);
        const PointFigures& p = band.points.at(0);
        QCOMPARE(p.z, std::complex<double>(hand[0].resistance, hand[0].reactance));
        QCOMPARE(p.forward_gain, row_at(hand[0].tables.at(0), top.theta, 0)->gain);
        QCOMPARE(p.back_gain, row_at(hand[0].tables.at(0), top.theta, 180)->gain);
        QCOMPARE(p.forward_gain, top.gain);
    }
}

void EvaluatorNec2cTest::whatTheOtherDrivenLoopIsMatters()
{
    // The 20 m loop is about 1.5 wavelengths around at 21.2 MHz: open it
    // resonates, and 15 m's feed impedance is another than with it on 50 ohms
    // or shorted.
    Antenna antenna = two_bands_over_ground();
    antenna.installation = Installation();
    QList<std::complex<double>> z;
    for (UnusedFeed kind : {UnusedFeed::Open, UnusedFeed::Shorted, UnusedFeed::Terminated}) {
        EvaluationOptions options;
        options.unused.kind = kind;
        const EvaluationOutcome outcome = evaluate({antenna}, options, nec2c(60000));
        QVERIFY2(outcome.state == EvaluationOutcome::State::Done, qPrintable(sentence_of(outcome.failure)));
        z << outcome.designs.at(0).bands.at(1).points.at(0).z;
    }
    QVERIFY(std::abs(z[0] - z[1]) > 1);
    QVERIFY(std::abs(z[0] - z[2]) > 1);
    QVERIFY(z[1] != z[2]);
}

void EvaluatorNec2cTest::singleFrequenciesShareRunsAndAgreeWithLoneRuns()
{
    QList<Antenna> designs;
    for (int i = 0; i < 5; ++i) {
        Antenna a = three_loops();
        a.bands[0].loops[0].half_side += 0.02 * i;
        designs << a;
    }
    QList<std::pair<int, int>> reports;
    const EvaluationOutcome together = evaluate(designs, EvaluationOptions(), nec2c(60000), [&](int done, int runs) {
        reports.append({done, runs});
    });
    QVERIFY2(together.state == EvaluationOutcome::State::Done, qPrintable(sentence_of(together.failure)));
    QCOMPARE(together.solver_runs, 2); // five structures, two runs at once
    QCOMPARE(reports.first(), std::make_pair(0, 2));
    QCOMPARE(reports.last(), std::make_pair(2, 2));
    for (int i = 0; i < 5; ++i) {
        const EvaluationOutcome alone = evaluate({designs[i]}, EvaluationOptions(), nec2c(60000));
        QCOMPARE(alone.solver_runs, 1);
        const PointFigures& a = alone.designs.at(0).bands.at(0).points.at(0);
        const PointFigures& t = together.designs.at(i).bands.at(0).points.at(0);
        QCOMPARE(t.z, a.z);
        QCOMPARE(t.forward_gain, a.forward_gain);
        QCOMPARE(t.back_gain, a.back_gain);
    }
}

void EvaluatorNec2cTest::cancelEndsTheRuns()
{
    QTemporaryDir dir;
    const QString slow = dir.filePath("nec2c");
    QVERIFY(write_slowed_solver(slow, 30));
    Evaluator evaluator;
    QSignalSpy finished(&evaluator, &Evaluator::finished);
    EvaluationOptions options;
    options.frequencies = {linear_steps(14.0, 14.35, 3)};
    QVERIFY(evaluator.start({three_loops(), three_loops()}, options, {slow, 60000}).isEmpty());
    QTRY_COMPARE(evaluator.solver_process_ids().size(), 2);
    const QList<qint64> groups = evaluator.solver_process_ids();
    const QString folder = evaluator.folder();
    QVERIFY(QDir(folder).exists());
    evaluator.cancel();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(evaluator.outcome().state == EvaluationOutcome::State::Cancelled);
    QVERIFY(evaluator.outcome().designs.isEmpty());
    QVERIFY(!QDir(folder).exists());
    for (qint64 group : groups)
        QTRY_VERIFY(!group_alive(group));
}

void EvaluatorNec2cTest::failuresAreSaid()
{
    Antenna broken = three_loops();
    broken.bands[0].loops[2].role = LoopRole::Driven;
    Evaluator evaluator;
    const QList<Problem> problems = evaluator.start({three_loops(), broken}, EvaluationOptions(), nec2c(60000));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems[0].field, (FieldId{Field::Roles, 0}));
    QVERIFY2(problems[0].sentence.startsWith("Design 2: The band has 2 driven loops"),
             qPrintable(problems[0].sentence));
    QVERIFY(!evaluator.running());

    const EvaluationOutcome missing = evaluate({three_loops()}, EvaluationOptions(), {"/nonexistent/nec2c", 10000});
    QVERIFY(missing.state == EvaluationOutcome::State::Failed);
    QVERIFY(!sentence_of(missing.failure).isEmpty());
    QVERIFY(missing.designs.isEmpty());
}

QTEST_GUILESS_MAIN(EvaluatorNec2cTest)
#include "test_evaluator_nec2c.moc"
