#include "analysis/analysis_text.h"
#include "analysis/bandwidth.h"
#include "analysis/matching.h"
#include "analysis/pattern_figures.h"
#include "nec/report_parser.h"
#include "test_support.h"
#include "verify_close.h"

#include <QtTest>
#include <cmath>

using Complex = std::complex<double>;

namespace {

constexpr double kInf = HUGE_VAL;

// What floating-point arithmetic leaves of an exact result: 1e-9 of it (at least 1e-9).
double exact(double expected)
{
    return 1e-9 * std::max(1.0, std::fabs(expected));
}

const QList<double> kFrequencies = {14.0, 14.1, 14.2, 14.3, 14.4};

} // namespace

class AnalysisMathsTest : public QObject {
    Q_OBJECT
private slots:
    void quarterWaveSection_data();
    void quarterWaveSection();
    void swrBand_data();
    void swrBand();
    void frontToBackBand();
    void bandTexts_data();
    void bandTexts();
    void patternFiguresOfASmallCut();
    void patternFiguresOfTheNec2ppFixture();
    void drawnAngles_data();
    void drawnAngles();
};

void AnalysisMathsTest::quarterWaveSection_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("f_over_f0");
    QTest::addColumn<double>("in_r");
    QTest::addColumn<double>("in_x");
    // Zq = 75 throughout.
    // At f0 the section turns zl into zq^2 / zl: 5625 / 112.5 = 50.
    QTest::newRow("112.5 at f0") << 112.5 << 0.0 << 1.0 << 50.0 << 0.0;
    // 5625 / j50 = -j112.5: a purely reactive load stays purely reactive.
    QTest::newRow("j50 at f0") << 0.0 << 50.0 << 1.0 << 0.0 << -112.5;
    // At f0 / 2 the section is an eighth wave, tan bl = 1:
    // 75 (100 + j75) / (75 + j100) = 75 (15000 - j4375) / 15625 = 72 - j21.
    QTest::newRow("100 at f0/2") << 100.0 << 0.0 << 0.5 << 72.0 << -21.0;
    // A load equal to zq is matched at every length.
    QTest::newRow("75 at 0.9 f0") << 75.0 << 0.0 << 0.9 << 75.0 << 0.0;
}

void AnalysisMathsTest::quarterWaveSection()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, f_over_f0);
    QFETCH(double, in_r);
    QFETCH(double, in_x);
    const double f0 = 14.15;
    const Complex z = quarter_wave_input(Complex(r, x), 75, f_over_f0 * f0, f0);
    QVERIFY2(std::fabs(z.real() - in_r) < 1e-9 && std::fabs(z.imag() - in_x) < 1e-9,
             qPrintable(QString("%1 %2").arg(z.real(), 0, 'g', 17).arg(z.imag(), 0, 'g', 17)));
}

void AnalysisMathsTest::swrBand_data()
{
    QTest::addColumn<QList<double>>("frequencies");
    QTest::addColumn<QList<double>>("swr");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("low");
    QTest::addColumn<bool>("low_beyond");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("high_beyond");
    QTest::addColumn<double>("best");
    QTest::addColumn<double>("best_frequency");

    // Low edge: 14.1 + (2 - 1.8)(14.0 - 14.1)/(3.0 - 1.8) = 14.1 - 0.02/1.2 = 14.0833333.
    // High edge: 14.3 + (2 - 1.6)(14.4 - 14.3)/(2.4 - 1.6) = 14.3 + 0.04/0.8 = 14.35.
    QTest::newRow("edges between points") << kFrequencies << QList<double>{3.0, 1.8, 1.2, 1.6, 2.4} << true
                                          << 14.0833333333333333 << false << 14.35 << false << 1.2 << 14.2;
    QTest::newRow("no point below 2") << kFrequencies << QList<double>{3.0, 2.5, 2.2, 2.6, 3.1} << false << 0.0 << false
                                      << 0.0 << false << 2.2 << 14.2;
    QTest::newRow("lowest exactly 2 is not below it") << kFrequencies << QList<double>{3.0, 2.5, 2.0, 2.6, 3.1} << false
                                                      << 0.0 << false << 0.0 << false << 2.0 << 14.2;
    // High edge: 14.2 + (2 - 1.8)(0.1)/(2.5 - 1.8) = 14.2 + 0.02/0.7 = 14.2285714.
    QTest::newRow("low edge beyond the sweep") << kFrequencies << QList<double>{1.5, 1.4, 1.8, 2.5, 3.0} << true << 14.0
                                               << true << 14.2285714285714286 << false << 1.4 << 14.1;
    QTest::newRow("both edges beyond the sweep") << kFrequencies << QList<double>{1.9, 1.4, 1.1, 1.3, 1.99} << true
                                                 << 14.0 << true << 14.4 << true << 1.1 << 14.2;
    // 14.1 + (2 - 1.5)(14.0 - 14.1)/(2 - 1.5) = 14.0; the same on the other side.
    QTest::newRow("edges on points of exactly 2") << QList<double>{14.0, 14.1, 14.2} << QList<double>{2.0, 1.5, 2.0}
                                                  << true << 14.0 << false << 14.2 << false << 1.5 << 14.1;
    // A neighbour that reflects everything puts the edge on the last good point.
    QTest::newRow("purely reactive neighbours") << QList<double>{14.0, 14.1, 14.2} << QList<double>{kInf, 1.5, kInf}
                                                << true << 14.1 << false << 14.1 << false << 1.5 << 14.1;
    // Two dips: the band is the one around the lowest point, 1.2 at 14.3.
    // Low edge: 14.3 + (2 - 1.2)(14.2 - 14.3)/(3.0 - 1.2) = 14.3 - 0.08/1.8 = 14.2555556.
    QTest::newRow("around the lowest dip") << kFrequencies << QList<double>{1.5, 2.5, 3.0, 1.2, 1.9} << true
                                           << 14.2555555555555556 << false << 14.4 << true << 1.2 << 14.3;
}

void AnalysisMathsTest::swrBand()
{
    QFETCH(QList<double>, frequencies);
    QFETCH(QList<double>, swr);
    QFETCH(bool, found);
    QFETCH(double, low);
    QFETCH(bool, low_beyond);
    QFETCH(double, high);
    QFETCH(bool, high_beyond);
    QFETCH(double, best);
    QFETCH(double, best_frequency);
    const Band band = band_below(frequencies, swr, 2.0);
    QCOMPARE(band.found, found);
    QCOMPARE(band.best, best);
    QCOMPARE(band.best_frequency, best_frequency);
    if (!found)
        return;
    VERIFY_CLOSE(band.low, low, exact(low));
    VERIFY_CLOSE(band.high, high, exact(high));
    QCOMPARE(band.low_beyond, low_beyond);
    QCOMPARE(band.high_beyond, high_beyond);
}

void AnalysisMathsTest::frontToBackBand()
{
    // Low edge: 14.1 + (20 - 22)(14.0 - 14.1)/(15 - 22) = 14.1 - 0.2/7 = 14.0714286.
    // High edge: 14.2 + (20 - 26)(14.3 - 14.2)/(19 - 26) = 14.2 + 0.6/7 = 14.2857143.
    const Band band = band_at_least(kFrequencies, {15, 22, 26, 19, 12}, 20);
    QVERIFY(band.found);
    const double low = 14.1 - 0.2 / 7, high = 14.2 + 0.6 / 7;
    VERIFY_CLOSE(band.low, low, exact(low));
    VERIFY_CLOSE(band.high, high, exact(high));
    QVERIFY(!band.low_beyond && !band.high_beyond);
    QCOMPARE(band.best, 26.0);

    // Exactly 20 counts: the band is that one point.
    const Band touching = band_at_least(kFrequencies, {10, 15, 20, 15, 10}, 20);
    QVERIFY(touching.found);
    VERIFY_CLOSE(touching.low, 14.2, exact(14.2));
    VERIFY_CLOSE(touching.high, 14.2, exact(14.2));

    const Band none = band_at_least(kFrequencies, {10, 15, 18, 12, 8}, 20);
    QVERIFY(!none.found);
    QCOMPARE(none.best, 18.0);
    QCOMPARE(none.best_frequency, 14.2);
}

void AnalysisMathsTest::bandTexts_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("swr");
    QTest::addColumn<QString>("text");
    // The bands of the tables above, as the window writes them.
    QTest::newRow("edges between points")
        << QList<double>{3.0, 1.8, 1.2, 1.6, 2.4} << true << "14.083 MHz to 14.350 MHz (267 kHz)";
    QTest::newRow("low edge beyond") << QList<double>{1.5, 1.4, 1.8, 2.5, 3.0} << true
                                     << "below 14.000 MHz to 14.229 MHz (at least 229 kHz, beyond the sweep)";
    QTest::newRow("both beyond") << QList<double>{1.9, 1.4, 1.1, 1.3, 1.99} << true
                                 << "below 14.000 MHz to above 14.400 MHz (at least 400 kHz, beyond the sweep)";
    QTest::newRow("no SWR below 2") << QList<double>{3.0, 2.5, 2.2, 2.6, 3.1} << true
                                    << "none (lowest SWR 2.20 at 14.200 MHz)";
    QTest::newRow("all reflected") << QList<double>{kInf, kInf, kInf, kInf, kInf} << true
                                   << "none (lowest SWR ∞ at 14.000 MHz)";
    QTest::newRow("no F/B of 20 dB") << QList<double>{10, 15, 18, 12, 8} << false
                                     << "none (highest F/B 18.00 dB at 14.200 MHz)";
}

void AnalysisMathsTest::bandTexts()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, swr);
    QFETCH(QString, text);
    const Band band = swr ? band_below(kFrequencies, values, 2) : band_at_least(kFrequencies, values, 20);
    QCOMPARE(swr ? band_text(band, "lowest SWR", "") : band_text(band, "highest F/B", " dB"), text);
}

void AnalysisMathsTest::patternFiguresOfASmallCut()
{
    // Every 10 degrees, forward at 180 (7 dBi), straight back at 0 (-20 dBi);
    // the rear half is 270..360 and 0..90, its largest gain -8 at 60 and -5
    // at the side, 90 degrees from the back, which still counts.
    QList<double> angles, gains;
    for (int a = 0; a < 360; a += 10) {
        angles << a;
        gains << (a == 180 ? 7.0 : a == 0 ? -20.0 : a == 60 ? -8.0 : a == 90 ? -5.0 : a > 90 && a < 270 ? 0.0 : -15.0);
    }
    PatternFigures f = pattern_figures(angles, gains, 180);
    QVERIFY(f.valid);
    QCOMPARE(f.forward_gain, 7.0);
    QCOMPARE(f.back_gain, -20.0);
    QCOMPARE(f.front_to_back, 27.0);
    QCOMPARE(f.worst_rear_gain, -5.0);
    QCOMPARE(f.worst_rear_angle, 90.0);
    QCOMPARE(f.front_to_rear, 12.0);

    gains[9] = -15; // 90 degrees: now -8 at 60 is the worst
    f = pattern_figures(angles, gains, 180);
    QCOMPARE(f.worst_rear_angle, 60.0);
    QCOMPARE(f.front_to_rear, 15.0);

    // Without the back direction in the cut there is no F/B.
    angles.removeAt(0);
    gains.removeAt(0);
    QVERIFY(!pattern_figures(angles, gains, 180).valid);
}

void AnalysisMathsTest::patternFiguresOfTheNec2ppFixture()
{
    // tests/fixtures/README.md and the rows of the fixture report: forward
    // (phi 180) 7.17 dBi, back (phi 0) -21.09; in the rear half of the
    // azimuth cut the largest gain is -9.94 at phi 58 (and 302), so the worst
    // front-to-rear is 7.17 + 9.94 = 17.11 dB. In the vertical plane forward
    // is theta -90; the rear half theta 0..180 peaks at -0.99 straight up.
    const QList<FrequencyBlock> blocks = parse_report(read_file(fixture_path("report-nec2pp-pattern-14.15.txt")));
    QCOMPARE(blocks.size(), 1);
    QList<double> phi, theta, azimuth_gain, vertical_gain;
    for (const PatternRow& row : blocks[0].tables[0]) {
        phi << row.phi;
        azimuth_gain << row.gain;
    }
    for (const PatternRow& row : blocks[0].tables[1]) {
        theta << row.theta;
        vertical_gain << row.gain;
    }
    const PatternFigures az = pattern_figures(phi, azimuth_gain, 180);
    QVERIFY(az.valid);
    VERIFY_CLOSE(az.front_to_back, 28.26, exact(28.26));
    QCOMPARE(az.worst_rear_gain, -9.94);
    QCOMPARE(az.worst_rear_angle, 58.0);
    VERIFY_CLOSE(az.front_to_rear, 17.11, exact(17.11));

    const PatternFigures v = pattern_figures(theta, vertical_gain, -90);
    QVERIFY(v.valid);
    VERIFY_CLOSE(v.front_to_back, 28.26, exact(28.26));
    QCOMPARE(v.worst_rear_gain, -0.99);
    QCOMPARE(v.worst_rear_angle, 0.0);
    VERIFY_CLOSE(v.front_to_rear, 8.16, exact(8.16));
}

void AnalysisMathsTest::drawnAngles_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("forward");
    QTest::addColumn<int>("turn");
    QTest::addColumn<double>("drawn");
    // Azimuth, forward at phi 180, phi growing anticlockwise seen from above.
    QTest::newRow("forward on top") << 180.0 << 180.0 << -1 << 0.0;
    QTest::newRow("+y on the right") << 90.0 << 180.0 << -1 << 90.0;
    QTest::newRow("back at the bottom") << 0.0 << 180.0 << -1 << 180.0;
    QTest::newRow("-y on the left") << 270.0 << 180.0 << -1 << 270.0;
    QTest::newRow("phi 360 is phi 0") << 360.0 << 180.0 << -1 << 180.0;
    // Vertical plane of a reflector design: forward theta -90, up on the right.
    QTest::newRow("reflector: up") << 0.0 << -90.0 << 1 << 90.0;
    QTest::newRow("reflector: back") << 90.0 << -90.0 << 1 << 180.0;
    QTest::newRow("reflector: down, -180") << -180.0 << -90.0 << 1 << 270.0;
    QTest::newRow("reflector: down, 180") << 180.0 << -90.0 << 1 << 270.0;
    // A director design looks the other way along the boom: forward theta 90.
    QTest::newRow("director: up") << 0.0 << 90.0 << -1 << 90.0;
    QTest::newRow("director: back") << -90.0 << 90.0 << -1 << 180.0;
}

void AnalysisMathsTest::drawnAngles()
{
    QFETCH(double, angle);
    QFETCH(double, forward);
    QFETCH(int, turn);
    QFETCH(double, drawn);
    QCOMPARE(drawn_angle(angle, forward, turn), drawn);
}

QTEST_GUILESS_MAIN(AnalysisMathsTest)
#include "test_analysis_maths.moc"
