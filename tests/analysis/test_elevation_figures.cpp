#include "analysis/analysis_text.h"
#include "analysis/elevation_figures.h"
#include "nec/takeoff.h"

#include <QtTest>
#include <cmath>

namespace {

// The upper vertical plane at phi 0 in 10 degree steps, theta -90 (the
// horizon at phi 180) to 90 (the horizon at phi 0), with these gains.
QList<PatternRow> plane(const QList<double>& gains)
{
    QList<PatternRow> rows;
    for (int i = 0; i < gains.size(); ++i)
        rows.append(PatternRow{-90.0 + 10 * i, 0, gains[i], {}, {}});
    return rows;
}

// Theta:             -90  -80  -70  -60  -50  -40  -30  -20  -10   0   10   20   30   40   50   60   70   80   90
const QList<double> kLobe = {-20, 8, 11, 10, 7, 2, 0, -1, -2, -3, -4, -6, -8, -9, -10, -12, -5, -9, -30};

} // namespace

class ElevationFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void reflectorLobeAtTwentyDegrees();
    void directorLooksTheOtherWay();
    void lobeThatDoesNotFallHasNoBeamwidth();
    void edgePastStraightUp();
    void tieGoesToTheLowerElevation();
    void elevationsOfRows_data();
    void elevationsOfRows();
};

void ElevationFiguresTest::reflectorLobeAtTwentyDegrees()
{
    // Forward is phi 180, theta below 0: the peak 11 dBi at theta -70, 20
    // degrees up; behind it, theta 70, -5 dBi.
    const ElevationFigures f = elevation_figures(plane(kLobe), 180);
    QVERIFY(f.valid);
    QCOMPARE(f.takeoff, 20.0);
    QCOMPARE(f.gain, 11.0);
    QCOMPARE(f.back_gain, -5.0);
    QCOMPARE(f.front_to_back, 16.0);
    // 8 dBi is the -3 dB level: reached exactly at 10 degrees below the peak;
    // above it between 30 (10 dBi) and 40 (7 dBi) degrees: 30 + 10 * 2/3.
    QCOMPARE(f.low_edge, 10.0);
    QVERIFY(std::fabs(f.high_edge - (30 + 20.0 / 3)) < 1e-12);
    QVERIFY(std::fabs(f.beamwidth - (20 + 20.0 / 3)) < 1e-12);
    QCOMPARE(takeoff_text(f),
             QString("Take-off angle 20°: gain 11.00 dBi, F/B 16.00 dB at that elevation, "
                     "vertical beamwidth 26.7° (-3 dB at 10.0° and 36.7°)"));
}

void ElevationFiguresTest::directorLooksTheOtherWay()
{
    // Forward at phi 0: theta above 0. The highest gain there is -3 dBi
    // straight up (theta 0, shared by both sides).
    const ElevationFigures f = elevation_figures(plane(kLobe), 0);
    QVERIFY(f.valid);
    QCOMPARE(f.takeoff, 90.0);
    QCOMPARE(f.gain, -3.0);
    QCOMPARE(f.front_to_back, 0.0);
}

void ElevationFiguresTest::lobeThatDoesNotFallHasNoBeamwidth()
{
    QList<double> flat(19, 5.0);
    flat[3] = 6; // theta -60: 30 degrees up at phi 180; never 3 dB lower anywhere
    const ElevationFigures f = elevation_figures(plane(flat), 180);
    QVERIFY(f.valid);
    QCOMPARE(f.takeoff, 30.0);
    QVERIFY(std::isnan(f.low_edge) && std::isnan(f.high_edge) && std::isnan(f.beamwidth));
    QVERIFY(takeoff_text(f).endsWith("no vertical beamwidth (the lobe does not fall by 3 dB before the horizon)"));
}

void ElevationFiguresTest::edgePastStraightUp()
{
    // A high lobe at 70 degrees that is still within 3 dB beyond the zenith,
    // falling between 100 and 110 degrees along the plane (80 and 70 degrees
    // up behind).
    const QList<double> high = {-30, -20, -10, -5, 0, 2, 9, 10, 9, 8.5, 8, 6, -1, -5, -9, -12, -15, -20, -30};
    const ElevationFigures f = elevation_figures(plane(high), 180);
    QCOMPARE(f.takeoff, 70.0);
    QVERIFY(f.high_edge > 100 && f.high_edge < 110);
    QVERIFY2(takeoff_text(f).contains("° behind)"), qPrintable(takeoff_text(f)));
}

void ElevationFiguresTest::tieGoesToTheLowerElevation()
{
    QList<double> twin(19, -10.0);
    twin[2] = 4; // 20 degrees up
    twin[5] = 4; // 50 degrees up
    QCOMPARE(takeoff_angle(plane(twin), 180), std::optional<double>(20));
    QList<double> none(19, qQNaN());
    QVERIFY(!takeoff_angle(plane(none), 180));
    QVERIFY(!elevation_figures(plane(none), 180).valid);
}

void ElevationFiguresTest::elevationsOfRows_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("forward_phi");
    QTest::addColumn<double>("elevation"); // NaN: on the other side
    QTest::newRow("theta -76 at phi 0 is 14 up towards 180") << -76.0 << 0.0 << 180.0 << 14.0;
    QTest::newRow("theta 76 at phi 180 is 14 up towards 180") << 76.0 << 180.0 << 180.0 << 14.0;
    QTest::newRow("theta 76 at phi 0 is behind a reflector") << 76.0 << 0.0 << 180.0 << qQNaN();
    QTest::newRow("theta 76 at phi 0 is ahead of a director") << 76.0 << 0.0 << 0.0 << 14.0;
    QTest::newRow("straight up is on both sides") << 0.0 << 0.0 << 0.0 << 90.0;
    QTest::newRow("below the horizon") << 120.0 << 0.0 << 0.0 << qQNaN();
    QTest::newRow("another plane") << 60.0 << 90.0 << 0.0 << qQNaN();
}

void ElevationFiguresTest::elevationsOfRows()
{
    QFETCH(double, theta);
    QFETCH(double, phi);
    QFETCH(double, forward_phi);
    QFETCH(double, elevation);
    const std::optional<double> found = elevation_towards(PatternRow{theta, phi, 0, {}, {}}, forward_phi);
    if (std::isnan(elevation))
        QVERIFY(!found);
    else
        QCOMPARE(found, std::optional<double>(elevation));
}

QTEST_GUILESS_MAIN(ElevationFiguresTest)
#include "test_elevation_figures.moc"
