#include "analysis/analysis_engine.h"
#include "design_testing.h"
#include "nec/report_parser.h"
#include "test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

// The analysis over a ground on the real nec2c, for FB Ref All's model at
// 14.175 MHz (as `halvane --batch --frequency 14.175 --precalc fb-ref-all`
// leaves it): free space 7.2 dBi along the boom.

namespace {

constexpr double kF = 14.175;
constexpr double kDriven = 2.66249558459968;
constexpr double kSecond = 2.80956068493999;
constexpr double kSpacing = 2.995;
constexpr double kRadius = 0.001;
const double kWavelength = 300 / kF; // 21.164 m

AnalysisResult pattern_of(const Installation& installation, bool sweep = false)
{
    const QuadDesign design{kF, kRadius, kDriven, kSecond, kSpacing, installation};
    AnalysisOptions options;
    options.start = kF * 0.975;
    options.stop = kF * 1.025;
    options.sweep = sweep;
    SolverSettings solver;
    solver.program = real_solver();
    const AnalysisOutcome outcome = run_analysis(design, options, solver);
    if (outcome.state != AnalysisOutcome::State::Done)
        qWarning("%s", qPrintable(sentence_of(outcome.failure)));
    return outcome.result;
}

// A deck written from the NEC-2 card definitions, not by the program: the
// two loops as eight GW cards (tag, segments, both ends, radius), GE 1 for a
// ground plane under the structure, GN 0 (reflection coefficient) with the
// relative permittivity and conductivity, a 1 V source on the middle of the
// driven loop's top side, and the pattern at phi 180 (forward, away from the
// reflector) from theta 0 (straight up) to 90 (the horizon).
QByteArray hand_deck(double h)
{
    const double l = kDriven, lp = kSecond, s = kSpacing, r = kRadius;
    QStringList cards = {"CM hand-made", "CE"};
    auto gw = [&](int tag, double x, double y1, double z1, double y2, double z2) {
        cards << QString("GW %1 11 %2 %3 %4 %2 %5 %6 %7")
                     .arg(tag)
                     .arg(x, 0, 'g', 12)
                     .arg(y1, 0, 'g', 12)
                     .arg(z1, 0, 'g', 12)
                     .arg(y2, 0, 'g', 12)
                     .arg(z2, 0, 'g', 12)
                     .arg(r);
    };
    gw(1, 0, l, h + l, -l, h + l);
    gw(2, 0, l, h - l, -l, h - l);
    gw(3, 0, -l, h - l, -l, h + l);
    gw(4, 0, l, h - l, l, h + l);
    gw(5, s, lp, h + lp, -lp, h + lp);
    gw(6, s, lp, h - lp, -lp, h - lp);
    gw(7, s, -lp, h - lp, -lp, h + lp);
    gw(8, s, lp, h - lp, lp, h + lp);
    cards << "GE 1"
          << "FR 0 1 0 0 14.175"
          << "GN 0 0 0 0 13 0.005"
          << "EX 0 1 6 0 1 0"
          << "RP 0 91 1 1000 0 180 1 0"
          << "EN";
    return cards.join('\n').toLatin1() + '\n';
}

} // namespace

class TakeoffNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed"); }
    void averageGroundAtOneWavelengthAgreesWithAHandMadeDeck();
    void betterGroundGivesMoreGain();
    void perfectGroundAtHalfAWavelength();
    void copperLowersGainAndRaisesResistance();
    void groundLikeFreeSpaceIsNotTakenAtTheHorizon();
};

void TakeoffNec2cTest::averageGroundAtOneWavelengthAgreesWithAHandMadeDeck()
{
    QTemporaryDir dir;
    QFile deck(dir.filePath("hand.nec"));
    QVERIFY(deck.open(QIODevice::WriteOnly));
    deck.write(hand_deck(kWavelength));
    deck.close();
    QProcess nec2c;
    nec2c.setWorkingDirectory(dir.path());
    nec2c.start(real_solver(), {"-i", "hand.nec", "-o", "hand.out"});
    QVERIFY(nec2c.waitForFinished(30000));
    const QList<FrequencyBlock> report = parse_report(read_file(dir.filePath("hand.out")));
    QCOMPARE(report.size(), 1);
    QCOMPARE(report[0].tables.size(), 1);
    const QList<PatternRow>& rows = report[0].tables[0];
    QCOMPARE(rows.size(), 91);
    const PatternRow* peak = &rows[0];
    for (const PatternRow& row : rows)
        if (row.gain > peak->gain)
            peak = &row;
    // nec2c 1.3 printed 12.43 dBi at theta 76, and 122.76 + j2.23 ohms.
    QCOMPARE(peak->theta, 76.0);

    const AnalysisResult result = pattern_of(over(Ground::Average, kWavelength), true);
    const ElevationFigures& t = result.takeoff;
    QVERIFY(t.valid);
    QCOMPARE(t.takeoff, 90 - peak->theta);
    QCOMPARE(t.gain, peak->gain);
    QCOMPARE(result.design.z, std::complex<double>(report[0].resistance, report[0].reactance));
    QCOMPARE(result.elevation, t.takeoff);
    // The azimuth is cut at the take-off angle: its forward gain is the peak.
    QCOMPARE(result.azimuth.rows.first().theta, peak->theta);
    QCOMPARE(result.design.forward_gain, t.gain);
    QCOMPARE(result.design.front_to_back, t.front_to_back);
    // The lobe falls by 3 dB on both sides within the plane, around the peak.
    QVERIFY(t.low_edge > 0 && t.low_edge < t.takeoff && t.high_edge > t.takeoff && t.high_edge < 90);
    QCOMPARE(t.beamwidth, t.high_edge - t.low_edge);
    // The sweep reads its gains at the same elevation: its middle point is
    // the design frequency.
    QCOMPARE(result.sweep.size(), 41);
    QCOMPARE(result.sweep[20].forward_gain, t.gain);
    QCOMPARE(result.sweep[20].front_to_back, t.front_to_back);
}

void TakeoffNec2cTest::betterGroundGivesMoreGain()
{
    QList<double> gains;
    for (Ground ground : {Ground::VeryPoor, Ground::Average, Ground::SaltWater, Ground::Perfect}) {
        const AnalysisResult result = pattern_of(over(ground, kWavelength));
        QVERIFY(result.takeoff.valid);
        gains << result.takeoff.gain;
    }
    qInfo("take-off gains (dBi): very poor %.2f, average %.2f, salt water %.2f, perfect %.2f", gains[0], gains[1],
          gains[2], gains[3]);
    QVERIFY(gains[0] < gains[1]);
    QVERIFY(gains[1] < gains[2]);
    QVERIFY(std::fabs(gains[2] - gains[3]) < 0.3);
}

void TakeoffNec2cTest::perfectGroundAtHalfAWavelength()
{
    // A horizontal antenna half a wavelength over a perfect ground: the
    // direct wave and the reflection add up where sin(elevation) = wavelength
    // / (4 height), 30 degrees for a dipole; the quad's upper side, a fifth of
    // a wavelength higher, brings its lobe down a little (nec2c: 27 degrees).
    const AnalysisResult result = pattern_of(over(Ground::Perfect, kWavelength / 2));
    QVERIFY(result.takeoff.valid);
    qInfo("take-off %.0f degrees, %.2f dBi", result.takeoff.takeoff, result.takeoff.gain);
    QVERIFY(result.takeoff.takeoff >= 25 && result.takeoff.takeoff <= 30);
}

void TakeoffNec2cTest::copperLowersGainAndRaisesResistance()
{
    const AnalysisResult perfect = pattern_of(over(Ground::Average, kWavelength));
    const AnalysisResult copper = pattern_of(over(Ground::Average, kWavelength, WireMaterial::Copper));
    qInfo("copper: %.2f dB, %+.2f ohms", copper.takeoff.gain - perfect.takeoff.gain,
          copper.design.z.real() - perfect.design.z.real());
    QVERIFY(copper.takeoff.gain < perfect.takeoff.gain);
    QVERIFY(copper.design.z.real() > perfect.design.z.real());
}

void TakeoffNec2cTest::groundLikeFreeSpaceIsNotTakenAtTheHorizon()
{
    // A custom ground of er 1, sigma 0 reflects nothing, except at exactly
    // grazing, where nec2c's reflection coefficient is 0 / 0 and it prints the
    // reflection added in full: 6 dB above free space (7.2 dBi) at 0 degrees.
    Installation vacuum = over(Ground::Custom, kWavelength);
    vacuum.permittivity = 1;
    vacuum.conductivity = 0;
    const AnalysisResult result = pattern_of(vacuum);
    QVERIFY(result.takeoff.valid);
    qInfo("take-off %.0f degrees, %.2f dBi", result.takeoff.takeoff, result.takeoff.gain);
    QVERIFY(result.takeoff.takeoff > 0);
    QVERIFY(result.takeoff.gain < 7.3);
    QCOMPARE(result.elevation, result.takeoff.takeoff);
}

QTEST_GUILESS_MAIN(TakeoffNec2cTest)
#include "test_takeoff_nec2c.moc"
