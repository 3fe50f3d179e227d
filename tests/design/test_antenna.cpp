/*
 * Checks the antenna value: which faults antenna_problems finds and how it words them, and how a
 * two-element design converts to an antenna of one band and back. Nearly all tests are
 * data-driven, with rows that start from ready antennas such as three_loops and two_bands and
 * change one thing. Further tests cover the forward direction, which follows from the roles and
 * positions of the loops, and the names that loops get in sentences.
 */
#include "antenna_testing.h"
#include "design/antenna.h"
#include "design/antenna_check.h"
#include "design_testing.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>

// The antenna value: its checks, and the two-element model as one of it.

namespace {

using Change = std::function<void(Antenna&)>;

// "HalfSide 0 1" for each problem, in order.
QStringList ids(const QList<Problem>& problems)
{
    // The field's enum value is the index into this table, so the names must stay in the order of
    // the enum, and a new field needs its name here.
    static const char* const names[] = {"Antenna", "Frequency", "Radius",       "HalfSide",     "Position",
                                        "Roles",   "Height",    "Permittivity", "Conductivity", "WireConductivity"};
    // Band and loop count from 0, and -1 means that the problem belongs to no single band or loop.
    // "HalfSide 1 0" is the first loop of the second band.
    QStringList out;
    for (const Problem& p : problems)
        out << QStringLiteral("%1 %2 %3").arg(names[int(p.field.field)]).arg(p.field.band).arg(p.field.loop);
    return out;
}

// Both stand for input that is a number by type but no usable size. NaN needs a check of its own,
// since every ordering comparison with it is false.
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

class AntennaTest : public QObject {
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void twoElementModelIsAnAntennaOfOneBand_data();
    void twoElementModelIsAnAntennaOfOneBand();
    void onlyTheTwoElementShapeTurnsBack_data();
    void onlyTheTwoElementShapeTurnsBack();
    void forwardFollowsTheRoles_data();
    void forwardFollowsTheRoles();
    void loopsAreNamedForSentences();
};

void AntennaTest::checks_data()
{
    QTest::addColumn<Antenna>("antenna");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("words"); // in the first sentence
    // The antenna comes by value, so a change touches only this row's copy. Without words the row
    // checks the fields alone.
    auto row = [](const char* name, Antenna a, const Change& change, QStringList fields, QString words = {}) {
        change(a);
        QTest::newRow(name) << a << fields << words;
    };
    const Change none = [](Antenna&) {};
    row("three loops", three_loops(), none, {});
    row("two bands nested", two_bands(), none, {});
    row(
        "no band", three_loops(), [](Antenna& a) { a.bands.clear(); }, {"Antenna -1 -1"}, "no band");
    row(
        "radius 0", three_loops(), [](Antenna& a) { a.radius = 0; }, {"Radius -1 -1"}, "wire radius");
    row("radius NaN", three_loops(), [](Antenna& a) { a.radius = kNan; }, {"Radius -1 -1"});
    // Index 1 in the field is "Band 2" in the sentence, which counts from one. The frequency
    // cannot name the band here, as it is the faulty value itself.
    row(
        "frequency infinite", two_bands(), [](Antenna& a) { a.bands[1].frequency = kInf; }, {"Frequency 1 -1"},
        "Band 2");
    // With a single band the role is enough to name the loop; the next row has two bands, and the
    // sentence adds the frequency.
    row(
        "half side 0", three_loops(), [](Antenna& a) { a.bands[0].loops[2].half_side = 0; }, {"HalfSide 0 2"},
        "The director's half side");
    row(
        "half side negative", two_bands(), [](Antenna& a) { a.bands[1].loops[0].half_side = -1.8; }, {"HalfSide 1 0"},
        "The reflector of the 21.225 MHz band's half side");
    row("position NaN", three_loops(), [](Antenna& a) { a.bands[0].loops[0].position = kNan; }, {"Position 0 0"});
    // Only the half side has to be positive. A position is a coordinate along the boom and may lie
    // on either side of zero.
    row("negative position is fine", three_loops(), [](Antenna& a) { a.bands[0].loops[2].position = -5; }, {});
    // Each band needs exactly one driven loop. The fault lies in the band as a whole, so the loop
    // index is -1.
    row(
        "no driven loop", three_loops(), [](Antenna& a) { a.bands[0].loops[1].role = LoopRole::Director; },
        {"Roles 0 -1"}, "0 driven loops");
    row(
        "two driven loops", two_bands(), [](Antenna& a) { a.bands[1].loops[0].role = LoopRole::Driven; },
        {"Roles 1 -1"}, "2 driven loops");
    // Radius 1 mm: at one position the half sides must differ by 2 mm or more.
    row(
        "same position, 1.5 mm apart", two_bands(), [](Antenna& a) { a.bands[1].loops[1].half_side = 2.6585; },
        {"HalfSide 1 1"}, "The driven loop of the 14.175 MHz band and the driven loop of the 21.225 MHz band touch");
    // The other loop is 2.66 m: 2.66 - 2.6575 = 2.5 mm is above the limit of twice the radius,
    // while the 1.5 mm of the row before is below it.
    row("same position, 2.5 mm apart", two_bands(), [](Antenna& a) { a.bands[1].loops[1].half_side = 2.6575; }, {});
    // With radius 0 the required gap is 0 as well, yet two loops of the same size in one place
    // must still be reported. This row also fixes the order of two problems, and that the later
    // loop is the one named.
    row("same position, same size", three_loops(),
        [](Antenna& a) {
            a.radius = 0;
            a.bands[0].loops[2] = {LoopRole::Director, 2.77, -2.4};
        },
        {"Radius -1 -1", "HalfSide 0 2"});
    // Equal half sides are a fault only at the same position.
    row("same size, other positions", three_loops(), [](Antenna& a) { a.bands[0].loops[2].half_side = 2.66; }, {});
    // The largest loop (2.81 m) reaches lowest; 1 mm of wire below it.
    row(
        "2 m over average ground", two_bands(), [](Antenna& a) { a.installation = over(Ground::Average, 2); },
        {"Height -1 -1"}, "At a height of 2 m the reflector of the 14.175 MHz band (half side 2.81 m)");
    // 2.81 m of half side and 0.001 m of wire radius reach down 2.811 m. A height of exactly that
    // still counts as touching; the next row clears the ground by 0.1 mm and passes.
    row("wire touching the ground", two_bands(), [](Antenna& a) { a.installation = over(Ground::Perfect, 2.811); },
        {"Height -1 -1"});
    row("wire clearing the ground", two_bands(), [](Antenna& a) { a.installation = over(Ground::Perfect, 2.8111); },
        {});
    // The height matters only over ground, so even a negative one is accepted here.
    row("free space: height unused", two_bands(), [](Antenna& a) { a.installation.height = -3; }, {});
    // NaN would slip through a plain test for a height that is too low, hence the demand for a
    // finite number.
    row(
        "height NaN", two_bands(), [](Antenna& a) { a.installation = over(Ground::Good, kNan); }, {"Height -1 -1"},
        "finite");
    // A relative permittivity cannot be below that of a vacuum, which is 1. The value is looked at
    // for custom ground, so the row has to choose that first.
    row("custom ground below a vacuum", three_loops(),
        [](Antenna& a) {
            a.installation = over(Ground::Custom, 12);
            a.installation.permittivity = 0.5;
        },
        {"Permittivity -1 -1"});
    row("custom wire", three_loops(),
        [](Antenna& a) {
            a.installation.material = WireMaterial::Custom;
            a.installation.wire_conductivity = 0;
        },
        {"WireConductivity -1 -1"});
}

void AntennaTest::checks()
{
    QFETCH(Antenna, antenna);
    QFETCH(QStringList, fields);
    QFETCH(QString, words);
    const QList<Problem> problems = antenna_problems(antenna);
    // The fields are compared before the sentences are read: if the list were empty although a
    // problem was expected, the test ends here and first() is not called on an empty list.
    QCOMPARE(ids(problems), fields);
    if (!words.isEmpty())
        QVERIFY2(problems.first().sentence.contains(words), qPrintable(problems.first().sentence));
    for (const Problem& p : problems)
        QVERIFY(p.sentence.endsWith(u'.'));
}

void AntennaTest::twoElementModelIsAnAntennaOfOneBand_data()
{
    QTest::addColumn<QuadDesign>("design");
    QTest::addColumn<int>("role");
    QTest::newRow("reflector") << QuadDesign{14.15, 0.001, 2.667, 2.816, 3.001} << int(LoopRole::Reflector);
    QTest::newRow("director") << QuadDesign{14.175, 0.001, 2.7, 2.55, 2.0} << int(LoopRole::Director);
    // Equal half sides are the borderline case: only a second loop smaller than the driven one is
    // a director.
    QTest::newRow("same size is a reflector")
        << QuadDesign{14, 0.002, 2.7, 2.7, 2.5, over(Ground::Good, 12)} << int(LoopRole::Reflector);
}

void AntennaTest::twoElementModelIsAnAntennaOfOneBand()
{
    QFETCH(QuadDesign, design);
    QFETCH(int, role);
    const Antenna a = antenna_of(design);
    QCOMPARE(a.bands.size(), 1);
    QCOMPARE(a.bands[0].frequency, design.frequency);
    QCOMPARE(a.radius, design.radius);
    QVERIFY(a.installation == design.installation);
    // Where the deck puts them: the driven loop in the plane x = 0, the second at x = +spacing.
    QVERIFY(a.bands[0].loops[0] == (QuadLoop{LoopRole::Driven, design.driven, 0}));
    // The parentheses round the braced value keep its commas from splitting the macro's arguments.
    QVERIFY(a.bands[0].loops[1] == (QuadLoop{LoopRole(role), design.second, design.spacing}));
    QCOMPARE(a.height(), design.height());
    // The second loop lies at positive x. A reflector there sends the beam the other way, to 180
    // degrees, and a director draws it to 0.
    QCOMPARE(forward_phi(a.bands[0]), design.second_is_reflector() ? 180.0 : 0.0);
    const std::optional<QuadDesign> back = quad_design_of(a);
    QVERIFY(back);
    // The way back is checked by converting once more and comparing antennas, so nothing the
    // antenna holds may be lost in the round trip.
    QVERIFY(antenna_of(*back) == a);
    QVERIFY(antenna_problems(a).isEmpty());
}

void AntennaTest::onlyTheTwoElementShapeTurnsBack_data()
{
    QTest::addColumn<Antenna>("antenna");
    QTest::addColumn<double>("spacing"); // negative: no two-element model
    Antenna behind;                      // built forward positive: the reflector at -spacing, listed first
    behind.radius = 0.001;
    behind.bands = {{14.175, {{LoopRole::Reflector, 2.81, -2.995}, {LoopRole::Driven, 2.66, 0.5}}}};
    // The spacing is the distance between the loops, wherever they lie and in whichever order they
    // are listed: 0.5 - (-2.995) = 3.495.
    QTest::newRow("reflector behind") << behind << 3.495;
    Antenna small_reflector = behind;
    // A design has no field for the role and tells it from the sizes. A reflector of 2.5 against a
    // driven loop of 2.66 would come back as a director, so the conversion must refuse it.
    small_reflector.bands[0].loops[0].half_side = 2.5; // a smaller loop works as a director
    QTest::newRow("role against size") << small_reflector << -1.0;
    QTest::newRow("three loops") << three_loops() << -1.0;
    QTest::newRow("two bands") << two_bands() << -1.0;
    Antenna no_driven = behind;
    no_driven.bands[0].loops[1].role = LoopRole::Director;
    QTest::newRow("no driven loop") << no_driven << -1.0;
}

void AntennaTest::onlyTheTwoElementShapeTurnsBack()
{
    QFETCH(Antenna, antenna);
    QFETCH(double, spacing);
    const std::optional<QuadDesign> design = quad_design_of(antenna);
    // The sign of spacing tells whether a design is expected. Rows without one stop after this
    // check, before the empty optional could be read.
    QCOMPARE(bool(design), spacing >= 0);
    if (!design)
        return;
    QCOMPARE(design->spacing, spacing);
    QCOMPARE(design->driven, 2.66);
    QCOMPARE(design->second, 2.81);
}

void AntennaTest::forwardFollowsTheRoles_data()
{
    QTest::addColumn<Antenna>("antenna");
    QTest::addColumn<double>("phi");
    QTest::newRow("reflector behind, director ahead") << three_loops() << 0.0;
    Antenna mirrored = three_loops();
    // Turning the sign of each position swaps front and back but leaves roles and sizes alone, so
    // the forward direction must turn by 180 degrees.
    for (QuadLoop& loop : mirrored.bands[0].loops)
        loop.position = -loop.position;
    QTest::newRow("mirrored") << mirrored << 180.0;
    Antenna director_only = three_loops();
    // Without the reflector, the director alone has to settle the direction.
    director_only.bands[0].loops.removeFirst();
    QTest::newRow("director ahead") << director_only << 0.0;
    Antenna lone;
    lone.bands = {{14, {{LoopRole::Driven, 2.7, 0}}}};
    // With nothing to show a direction, forward falls back to 0.
    QTest::newRow("lone driven loop") << lone << 0.0;
}

void AntennaTest::forwardFollowsTheRoles()
{
    QFETCH(Antenna, antenna);
    QFETCH(double, phi);
    QCOMPARE(forward_phi(antenna.bands[0]), phi);
}

void AntennaTest::loopsAreNamedForSentences()
{
    Antenna a = three_loops();
    // A second director makes the role ambiguous, so directors are numbered from 1 among
    // themselves: index 3 in the band is director 2. The reflector and the driven loop, one of
    // each, stay without a number.
    a.bands[0].loops << QuadLoop{LoopRole::Director, 2.5, 4.5};
    QCOMPARE(loop_words(a, 0, 0), QString("the reflector"));
    QCOMPARE(loop_words(a, 0, 1), QString("the driven loop"));
    QCOMPARE(loop_words(a, 0, 3), QString("the director 2"));
    QCOMPARE(loop_words(two_bands(), 1, 1), QString("the driven loop of the 21.225 MHz band"));
}

QTEST_GUILESS_MAIN(AntennaTest)
#include "test_antenna.moc"
