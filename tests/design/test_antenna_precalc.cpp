/*
 * Checks the antenna that precalc_antenna builds at 14.15 MHz with a wire radius of 0.001 m, for
 * two, three, five and six requested elements. One test ties the two-element antenna to
 * precalc_design. The data-driven test compares each loop's role, half side and position with
 * figures worked out by hand, then runs the result through antenna_problems.
 */
#include "design/antenna_check.h"
#include "design/antenna_precalc.h"
#include "design/precalc.h"
#include "design/problem.h"

#include <QtTest>

// Pre-calc for two to five elements: the two-element start is Pre-calc's
// own, the directors step down and out, and every start passes the
// antenna's checks.

class AntennaPrecalcTest : public QObject {
    Q_OBJECT
private slots:
    void twoElementsArePrecalcs();
    void directorsStepDownAndOut_data();
    void directorsStepDownAndOut();
};

void AntennaPrecalcTest::twoElementsArePrecalcs()
{
    const QuadDesign two = precalc_design(14.15, 0.001);
    const Antenna antenna = precalc_antenna(14.15, 0.001, 2);
    QCOMPARE(antenna.bands.size(), 1);
    const QList<QuadLoop>& loops = antenna.bands[0].loops;
    QCOMPARE(loops.size(), 2);
    QCOMPARE(loops[0].role, LoopRole::Reflector);
    QCOMPARE(loops[0].half_side, two.second);
    // The design holds the spacing as a positive distance, and the antenna puts the reflector
    // behind the driven loop, so the sign turns.
    QCOMPARE(loops[0].position, -two.spacing);
    QCOMPARE(loops[1].role, LoopRole::Driven);
    QCOMPARE(loops[1].half_side, two.driven);
    QCOMPARE(loops[1].position, 0.0);
    QCOMPARE(forward_phi(antenna.bands[0]), 0.0); // forward along +x
}

void AntennaPrecalcTest::directorsStepDownAndOut_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<QList<double>>("halves"); // reflector, driven, directors (m)
    // The expected lengths are rounded to the millimetre, as 2.66714 m gives 2.667. QCOMPARE
    // allows doubles only a tiny relative difference, so an unrounded start would fail.
    QTest::addColumn<QList<double>>("positions");
    // 14.15 MHz: l = 37.74 / 14.15 = 2.66714 m.
    QTest::newRow("3") << 3 << QList<double>{2.816, 2.667, 2.587} << QList<double>{-3.001, 0, 3.334};
    // The directors fit 0.97, 0.94 and 0.91 of l (2.587, 2.507, 2.427 m), at 1.25, 2.5 and 3.75 l
    // (3.334, 6.668, 10.002 m).
    QTest::newRow("5") << 5 << QList<double>{2.816, 2.667, 2.587, 2.507, 2.427}
                       << QList<double>{-3.001, 0, 3.334, 6.668, 10.002};
    // A request above five gives the five-element antenna again, with no sixth loop.
    QTest::newRow("6 is 5") << 6 << QList<double>{2.816, 2.667, 2.587, 2.507, 2.427}
                            << QList<double>{-3.001, 0, 3.334, 6.668, 10.002};
}

void AntennaPrecalcTest::directorsStepDownAndOut()
{
    QFETCH(int, elements);
    QFETCH(QList<double>, halves);
    QFETCH(QList<double>, positions);
    const Antenna antenna = precalc_antenna(14.15, 0.001, elements);
    const QList<QuadLoop>& loops = antenna.bands[0].loops;
    // A wrong count ends the test here, which keeps the indexes into halves and positions below in
    // range.
    QCOMPARE(loops.size(), halves.size());
    for (qsizetype i = 0; i < loops.size(); ++i) {
        QCOMPARE(loops[i].role, i == 0 ? LoopRole::Reflector : i == 1 ? LoopRole::Driven : LoopRole::Director);
        QCOMPARE(loops[i].half_side, halves[i]);
        QCOMPARE(loops[i].position, positions[i]);
    }
    QVERIFY2(antenna_problems(antenna).isEmpty(), qPrintable(problems_text(antenna_problems(antenna))));
}

QTEST_GUILESS_MAIN(AntennaPrecalcTest)
#include "test_antenna_precalc.moc"
