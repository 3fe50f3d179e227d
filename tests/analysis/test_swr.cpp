// Standing-wave ratio of a load on a line, from its reflection coefficient.
#include "analysis/swr.h"

#include <QtTest>
#include <cmath>
#include <complex>

using Z = std::complex<double>;

class SwrTest : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void reflectionMagnitude();
};

void SwrTest::ratio_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("z0");
    QTest::addColumn<double>("expected");
    // The expected value also picks the check in ratio(): not-a-number, infinite and whole values
    // are compared without tolerance.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A resistive load R on Z0 gives max(R, Z0) / min(R, Z0), exactly.
    QTest::newRow("matched") << 50.0 << 0.0 << 50.0 << 1.0;
    // |G| = 50 / 150 = 1/3, so SWR = (1 + 1/3) / (1 - 1/3) = 2. Rounding on the way must not show,
    // as whole results are compared exactly.
    QTest::newRow("2 Z0 on 50") << 100.0 << 0.0 << 50.0 << 2.0;
    QTest::newRow("Z0 / 2 on 50") << 25.0 << 0.0 << 50.0 << 2.0;
    QTest::newRow("2 Z0 on 75") << 150.0 << 0.0 << 75.0 << 2.0;
    QTest::newRow("Z0 / 2 on 75") << 37.5 << 0.0 << 75.0 << 2.0;
    QTest::newRow("3 Z0 on 50") << 150.0 << 0.0 << 50.0 << 3.0;
    // 50 + j50 on 50: |G| = |j50| / |100 + j50| = 1/sqrt(5), so
    // SWR = (sqrt(5) + 1) / (sqrt(5) - 1) = (3 + sqrt(5)) / 2.
    QTest::newRow("50 + j50 on 50") << 50.0 << 50.0 << 50.0 << (3 + std::sqrt(5.0)) / 2;
    QTest::newRow("50 - j50 on 50") << 50.0 << -50.0 << 50.0 << (3 + std::sqrt(5.0)) / 2;
    // No power taken: every wave comes back.
    QTest::newRow("short") << 0.0 << 0.0 << 50.0 << inf;
    QTest::newRow("pure reactance") << 0.0 << 50.0 << 50.0 << inf;
    // |G| = |-60 + j5| / |40 + j5| = 1.49, above 1: the plain formula would give about -5, where
    // infinity is expected.
    QTest::newRow("negative resistance") << -10.0 << 5.0 << 50.0 << inf;
    // Z + Z0 is 0 here, so G itself would be a division by zero.
    QTest::newRow("minus Z0") << -50.0 << 0.0 << 50.0 << inf;
    // No line to speak of.
    QTest::newRow("Z0 of 0") << 50.0 << 0.0 << 0.0 << nan;
    QTest::newRow("negative Z0") << 50.0 << 0.0 << -50.0 << nan;
    QTest::newRow("load not a number") << nan << 0.0 << 50.0 << nan;
    QTest::newRow("infinite load") << inf << 0.0 << 50.0 << nan;
}

void SwrTest::ratio()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, z0);
    QFETCH(double, expected);
    const double got = swr(Z(r, x), z0);
    // Not-a-number equals nothing, itself included, so it needs its own branch. A whole value
    // equals its floor and must match to the last bit; (3 + sqrt(5)) / 2 = 2.618 goes to QCOMPARE,
    // which allows doubles a tiny relative difference.
    if (std::isnan(expected))
        QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
    else if (std::isinf(expected) || std::floor(expected) == expected)
        QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 17))); // exact
    else
        QCOMPARE(got, expected);
}

void SwrTest::reflectionMagnitude()
{
    QCOMPARE(reflection_magnitude(Z(100, 0), 50), 1.0 / 3);
    QCOMPARE(reflection_magnitude(Z(50, 50), 50), 1 / std::sqrt(5.0));
    QCOMPARE(reflection_magnitude(Z(0, 75), 75), 1.0);
    // Plain arithmetic would give |50 / 50| = 1 for a Z0 of 0; not-a-number is expected instead.
    QVERIFY(std::isnan(reflection_magnitude(Z(50, 0), 0)));
}

QTEST_APPLESS_MAIN(SwrTest)
#include "test_swr.moc"
