// The units of the build sheet: lengths for a tape measure, and wire gauges.
#include "analysis/length_format.h"
#include "analysis/wire_gauge.h"

#include <QtTest>

// Pins down how lengths and wire sizes are written and rounded for someone holding a tape measure.
// Lengths come out in metres with centimetres, or in feet and inches to the nearest eighth, and
// length_text picks between the two. Wire sizes are checked both ways: from gauge number to name
// and diameter, and from a diameter back to the nearest gauge, with a mark when the wire lies
// beyond either end of the table. Each test reads its cases from the _data slot of the same name,
// except the one for length_text, which holds its own.
class SheetUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void feetAndInches_data();
    void feetAndInches();
    void metres_data();
    void metres();
    void lengthInEitherUnits();
    void gaugeDiameters_data();
    void gaugeDiameters();
    void nearestGauge_data();
    void nearestGauge();
};

void SheetUnitsTest::feetAndInches_data()
{
    QTest::addColumn<double>("inches");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0′ 0″";
    // 11.95 in is 95.6 eighths, which rounds to 96, a full 12 inches. Rounding therefore has to
    // come before the split into feet and inches, or this would read 0′ 12″.
    QTest::newRow("11.95 carries to a foot") << 11.95 << "1′ 0″";
    QTest::newRow("11.9 stays under a foot") << 11.9 << "0′ 11 7/8″"; // 95.2 eighths
    QTest::newRow("a foot") << 12.0 << "1′ 0″";
    // 30.25 in leaves 6 2/8 after two feet, and the fraction is reduced to 1/4.
    QTest::newRow("quarter") << 30.25 << "2′ 6 1/4″";
    QTest::newRow("half") << 6.5 << "0′ 6 1/2″";
    QTest::newRow("three eighths") << 6.375 << "0′ 6 3/8″";
    QTest::newRow("three quarters") << 6.75 << "0′ 6 3/4″";
    QTest::newRow("fraction alone") << 0.125 << "0′ 0 1/8″";
    // 13 feet take 156 in, and the zero inches are still written before the fraction.
    QTest::newRow("feet and a fraction") << 156.75 << "13′ 0 3/4″";
    QTest::newRow("a sixteenth rounds up") << 0.0625 << "0′ 0 1/8″";      // 0.5 eighth
    QTest::newRow("under a sixteenth rounds down") << 0.06 << "0′ 0″";    // 0.48 eighth
    QTest::newRow("carry through inches and feet") << 35.9375 << "3′ 0″"; // 287.5 eighths
    QTest::newRow("7/8 just below the carry") << 47.9 << "3′ 11 7/8″";    // 383.2 eighths
    // The sign is written once in front, and the split is made on the size: 13.5 in is 1 ft 1 1/2
    // in.
    QTest::newRow("negative") << -13.5 << "-1′ 1 1/2″";
    // -0.08 eighth rounds to zero, and the minus sign must go with it.
    QTest::newRow("negative rounding to zero") << -0.01 << "0′ 0″";
}

void SheetUnitsTest::feetAndInches()
{
    QFETCH(double, inches);
    QFETCH(QString, text);
    QCOMPARE(feet_inches_text(inches), text);
}

// Three decimals of a metre and one of a centimetre are both whole millimetres, so the two figures
// in a text must agree after rounding.
void SheetUnitsTest::metres_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("text");
    QTest::newRow("driven side at 14.15 MHz") << 5.334 << "5.334 m (533.4 cm)";
    QTest::newRow("allowance") << 0.1 << "0.100 m (10.0 cm)";
    QTest::newRow("below a millimetre more") << 21.3364 << "21.336 m (2133.6 cm)";
    QTest::newRow("half a millimetre rounds up") << 0.0005 << "0.001 m (0.1 cm)";
    // 299.96 cm rounds up to 300.0 as the metres carry to 3.000.
    QTest::newRow("carry into the metre") << 2.9996 << "3.000 m (300.0 cm)";
    QTest::newRow("zero") << 0.0 << "0.000 m (0.0 cm)";
    QTest::newRow("negative") << -0.25 << "-0.250 m (-25.0 cm)";
}

void SheetUnitsTest::metres()
{
    QFETCH(double, metres);
    QFETCH(QString, text);
    QCOMPARE(metres_text(metres), text);
}

void SheetUnitsTest::lengthInEitherUnits()
{
    // 21.336 m is 840 in exactly; 22.528 m is 886.93 in, 7095.4 eighths.
    QCOMPARE(length_text(21.336, LengthUnits::FeetInches), QStringLiteral("70′ 0″"));
    QCOMPARE(length_text(22.528, LengthUnits::FeetInches), QStringLiteral("73′ 10 7/8″"));
    QCOMPARE(length_text(22.528, LengthUnits::Metres), QStringLiteral("22.528 m (2252.8 cm)"));
}

void SheetUnitsTest::gaugeDiameters_data()
{
    // Nominal diameters of the standard gauge table (ASTM B258), in inches
    // there: 4/0 0.4600, 1/0 0.3249, 1 0.2893, 10 0.1019, 12 0.0808,
    // 14 0.0641, 36 0.0050, 40 0.0031.
    QTest::addColumn<int>("gauge");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("mm");
    // Gauge numbers run on below 1 for the thick sizes: 0 is 1/0 and -3 is 4/0. The diameter is
    // 0.4600 x 25.4 = 11.684 mm.
    QTest::newRow("4/0") << -3 << "4/0" << 11.684;
    QTest::newRow("3/0") << -2 << "3/0" << 10.405;
    QTest::newRow("1/0") << 0 << "1/0" << 8.251;
    QTest::newRow("1") << 1 << "1" << 7.348;
    QTest::newRow("10") << 10 << "10" << 2.588;
    QTest::newRow("12") << 12 << "12" << 2.053;
    QTest::newRow("14") << 14 << "14" << 1.628;
    QTest::newRow("36") << 36 << "36" << 0.127;
    // The four decimals matter here: 0.0031 in would give 0.0787 mm, which is 0.0012 mm off and
    // outside the limit in gaugeDiameters.
    QTest::newRow("40") << 40 << "40" << 0.0799;
}

void SheetUnitsTest::gaugeDiameters()
{
    QFETCH(int, gauge);
    QFETCH(QString, name);
    QFETCH(double, mm);
    QCOMPARE(awg_name(gauge), name);
    // The limit is a little over half a unit in the third decimal, the most that rounding the
    // expected values can account for.
    QVERIFY2(qAbs(awg_diameter_mm(gauge) - mm) < 0.0006, qPrintable(QString::number(awg_diameter_mm(gauge))));
}

void SheetUnitsTest::nearestGauge_data()
{
    // Past the edges the formula goes on: one step thicker than 4/0 is 13.119 mm
    // (half-way 12.40 mm), one step thinner than 40 is 0.0711 mm (half-way 0.0755 mm).
    QTest::addColumn<double>("mm");
    QTest::addColumn<int>("gauge");
    QTest::addColumn<int>("fit");
    const int in = int(WireGauge::Fit::InTable);
    const int thicker = int(WireGauge::Fit::ThickerThanTable);
    const int thinner = int(WireGauge::Fit::ThinnerThanTable);
    // Nearest is judged by the difference in diameter: 0.053 mm to gauge 12 against 0.172 mm to
    // gauge 13.
    QTest::newRow("2 mm: 12 (2.053) before 13 (1.828)") << 2.0 << 12 << in;
    QTest::newRow("1.6 mm: 14 (1.628)") << 1.6 << 14 << in;
    QTest::newRow("10 mm: 3/0 (10.405) before 2/0 (9.266)") << 10.0 << -2 << in;
    QTest::newRow("4/0 itself") << 11.684 << -3 << in;
    QTest::newRow("a little thicker than 4/0") << 12.3 << -3 << in;
    // Past the half-way point of 12.40 mm the gauge stays at the end of the table and only the fit
    // changes.
    QTest::newRow("past half a step beyond 4/0") << 12.5 << -3 << thicker;
    QTest::newRow("radius limit 0.2 m") << 400.0 << -3 << thicker;
    QTest::newRow("40 itself") << 0.0799 << 40 << in;
    QTest::newRow("a little thinner than 40") << 0.076 << 40 << in;
    QTest::newRow("past half a step beyond 40") << 0.075 << 40 << thinner;
    QTest::newRow("a hair") << 0.001 << 40 << thinner;
}

void SheetUnitsTest::nearestGauge()
{
    QFETCH(double, mm);
    QFETCH(int, gauge);
    QFETCH(int, fit);
    const WireGauge found = nearest_awg(mm);
    QCOMPARE(found.gauge, gauge);
    QCOMPARE(int(found.fit), fit);
    // The diameter returned is the gauge's own, not the one asked for: 400 mm of wire still gives
    // 11.684 mm, that of 4/0.
    QCOMPARE(found.diameter_mm, awg_diameter_mm(gauge));
}

QTEST_APPLESS_MAIN(SheetUnitsTest)
#include "test_sheet_units.moc"
