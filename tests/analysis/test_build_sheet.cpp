// The build sheet's numbers: loops, spreaders, boom, wire and feed, worked
// out by hand beside each model; unusable inputs; the model read from the boxes.
#include "analysis/build_sheet.h"
#include "analysis/build_sheet_text.h"
#include "model/design_boxes.h"
#include "model/memory_boxes.h"
#include "verify_close.h"

#include <QtTest>
#include <cmath>

// Compares the build sheet computed from a quad design with figures worked out by hand. Each
// numeric test builds a SheetModel and SheetOptions, passes them to compute_build_sheet, and reads
// either the finished sheet or the list of problem sentences that comes back in its place. Further
// tests fill the model from the text of the input boxes, and turn one finished sheet into sections
// and plain text in metres or in feet and inches. Registering the two structs as metatypes lets
// whole models and option sets travel as columns of the test tables.
Q_DECLARE_METATYPE(SheetModel)
Q_DECLARE_METATYPE(SheetOptions)

namespace {

using Z = std::complex<double>;

// Lengths to a twentieth of a millimetre; ratios to the same digits.
constexpr double kTolerance = 5e-5;

// Frequency is in MHz and the other figures in metres. The radius is half the wire's thickness,
// and l and lp are half sides, so a loop's perimeter is eight times its value. Without z the model
// stands for a design the solver has not yet run on.
SheetModel model(double f, double radius, double l, double lp, double s, std::optional<Z> z = std::nullopt)
{
    SheetModel m;
    m.design.frequency = f;
    m.design.radius = radius;
    m.design.driven = l;
    m.design.second = lp;
    m.design.spacing = s;
    m.feed_impedance = z;
    return m;
}

// All five values are doubles passed by position, so swapping two of them still compiles. Keep the
// order in step with SheetOptions: joining allowance, spreader overhang, Zq, cable velocity
// factor, wire velocity factor.
SheetOptions options(double allowance, double overhang, double zq, double cable_vf, double wire_vf)
{
    return {allowance, overhang, zq, cable_vf, wire_vf};
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// runs before its partner and fills the table, and the partner then runs once for each row.
class BuildSheetTest : public QObject {
    Q_OBJECT
private slots:
    void loopsBoomAndWire_data();
    void loopsBoomAndWire();
    void feedMatching_data();
    void feedMatching();
    void unusableInputs_data();
    void unusableInputs();
    void everyProblemIsNamed();
    void modelFromBoxes_data();
    void modelFromBoxes();
    void sheetTextInEitherUnits();
};

void BuildSheetTest::loopsBoomAndWire_data()
{
    // QFETCH looks a column up by its name and type, so these strings must match the variable
    // names in loopsBoomAndWire exactly, or the fetch fails at run time.
    QTest::addColumn<SheetModel>("m");
    QTest::addColumn<SheetOptions>("o");
    // Only the second loop's role varies: 2.816 against 2.667 makes it the reflector, 1.25 against
    // 1.324 the director. It travels as an int, so CutRole needs no metatype.
    QTest::addColumn<int>("role");
    QTest::addColumn<QList<double>>("driven"); // side, perimeter, wire to cut, spreader arm
    QTest::addColumn<QList<double>>("second");
    QTest::addColumn<double>("boom");
    QTest::addColumn<double>("quarter_wave");
    // Gauges thicker than 1 count downwards through zero: 1/0 is 0, 2/0 is -1 and 3/0 is -2, hence
    // the -2 in the last row.
    QTest::addColumn<int>("gauge");

    // Pre-calc at 14.15 MHz: l 2.667, lp 2.816, s 3.001, radius 1 mm, the defaults.
    //   sides 2 x 2.667 = 5.334, 2 x 2.816 = 5.632; perimeters 8 x l = 21.336, 22.528;
    //   wire 21.336 + 0.10 = 21.436, 22.528 + 0.10 = 22.628;
    //   arms 2.667 x 1.414214 = 3.7717, 2.816 x 1.414214 = 3.9824;
    //   quarter wave 0.66 x (299.792458 / 14.15) / 4 = 0.66 x 5.296687 = 3.495813;
    //   2 mm wire: AWG 12 (2.053 mm) is nearer than 13 (1.828 mm).
    QTest::newRow("Pre-calc at 14.15 MHz") << model(14.15, 0.001, 2.667, 2.816, 3.001) << SheetOptions{}
                                           << int(CutRole::Reflector) << QList<double>{5.334, 21.336, 21.436, 3.7717}
                                           << QList<double>{5.632, 22.528, 22.628, 3.9824} << 3.001 << 3.495813 << 12;

    // A director at 28.5 MHz in insulated wire, VF 0.95, allowance 5 cm, overhang 2 cm:
    //   driven half 1.324 x 0.95 = 1.2578: side 2.5156, perimeter 10.0624,
    //   wire 10.1124, arm 1.2578 x 1.414214 + 0.02 = 1.798797;
    //   second half 1.25 x 0.95 = 1.1875: side 2.375, perimeter 9.5, wire 9.55,
    //   arm 1.1875 x 1.414214 + 0.02 = 1.699379;
    //   quarter wave 0.66 x (299.792458 / 28.5) / 4 = 0.66 x 2.629758 = 1.735641;
    //   1.6 mm wire: AWG 14 (1.628 mm).
    QTest::newRow("director, insulated wire")
        << model(28.5, 0.0008, 1.324, 1.25, 1.49) << options(0.05, 0.02, 75, 0.66, 0.95) << int(CutRole::Director)
        << QList<double>{2.5156, 10.0624, 10.1124, 1.798797} << QList<double>{2.375, 9.5, 9.55, 1.699379} << 1.49
        << 1.735641 << 14;

    // Equal loops at 7.1 MHz, foam cable VF 0.80, no allowance:
    //   half 5.315: side 10.63, perimeter 42.52, arm 5.315 x 1.414214 = 7.516541;
    //   quarter wave 0.80 x (299.792458 / 7.1) / 4 = 0.80 x 10.556072 = 8.444858;
    //   10 mm wire: 3/0 (10.405 mm) is nearer than 2/0 (9.266 mm).
    QTest::newRow("loops of one size") << model(7.1, 0.005, 5.315, 5.315, 5.98) << options(0, 0, 50, 0.80, 1)
                                       << int(CutRole::SameSize) << QList<double>{10.63, 42.52, 42.52, 7.516541}
                                       << QList<double>{10.63, 42.52, 42.52, 7.516541} << 5.98 << 8.444858 << -2;
}

// The order inside each expected list is fixed by the index used below: side, perimeter, wire to
// cut, spreader arm.
void BuildSheetTest::loopsBoomAndWire()
{
    QFETCH(SheetModel, m);
    QFETCH(SheetOptions, o);
    QFETCH(int, role);
    QFETCH(QList<double>, driven);
    QFETCH(QList<double>, second);
    QFETCH(double, boom);
    QFETCH(double, quarter_wave);
    QFETCH(int, gauge);

    const BuildSheetResult result = compute_build_sheet(m, o);
    // Checking the problems first puts their sentences in the failure message. A failed check
    // returns from the test, so the sheet is not read when it is empty.
    QVERIFY2(result.problems.isEmpty(), qPrintable(result.problems.join(' ')));
    QVERIFY(result.sheet);
    const BuildSheet& sheet = *result.sheet;
    QCOMPARE(int(sheet.driven.role), int(CutRole::Driven));
    QCOMPARE(int(sheet.second.role), role);
    // The two arrays run in parallel, so index 0 must be the driven loop in both and index 1 the
    // second loop.
    const LoopCut* loops[] = {&sheet.driven, &sheet.second};
    const QList<double>* expected[] = {&driven, &second};
    for (int i = 0; i < 2; ++i) {
        VERIFY_CLOSE(loops[i]->side, expected[i]->at(0), kTolerance);
        VERIFY_CLOSE(loops[i]->perimeter, expected[i]->at(1), kTolerance);
        VERIFY_CLOSE(loops[i]->wire_to_cut, expected[i]->at(2), kTolerance);
        VERIFY_CLOSE(loops[i]->spreader_arm, expected[i]->at(3), kTolerance);
    }
    VERIFY_CLOSE(sheet.boom, boom, kTolerance);
    VERIFY_CLOSE(sheet.quarter_wave_section, quarter_wave, kTolerance);
    // The factor 2000 doubles the radius and turns metres into millimetres: 0.001 m gives 2 mm.
    VERIFY_CLOSE(sheet.wire_diameter_mm, 2000 * m.design.radius, kTolerance);
    QCOMPARE(sheet.gauge.gauge, gauge);
    QCOMPARE(int(sheet.gauge.fit), int(WireGauge::Fit::InTable));
    // The feed sits in the middle of the driven loop's top side.
    VERIFY_CLOSE(sheet.feed_offset, driven.at(0) / 2, kTolerance);
    // The wavelength is taken as 300 / f, while the quarter-wave section is worked from 299.792458
    // / f. At 14.15 MHz that is 21.2014 m against 21.1867 m, far more than the tolerance, so the
    // two constants cannot be exchanged.
    VERIFY_CLOSE(sheet.wavelength, 300 / m.design.frequency, kTolerance);
    // For the first row this is 3.001 / 21.2014 = 0.1415 wavelengths.
    VERIFY_CLOSE(sheet.spacing_wl, boom / (300 / m.design.frequency), kTolerance);
}

// For a pure resistance the SWR is the larger of the two resistances over the smaller. With
// reactance it is (1 + |G|) / (1 - |G|), where |G| = |Z - Z0| / |Z + Z0|, which is why the last
// row needs complex arithmetic.
void BuildSheetTest::feedMatching_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("zq");
    QTest::addColumn<double>("swr50");
    QTest::addColumn<double>("swr75");
    QTest::addColumn<double>("through_r"); // Zq^2 / Z
    QTest::addColumn<double>("through_x");
    QTest::addColumn<double>("through_swr50");
    // 50 ohms: 1 on 50, 75 / 50 = 1.5 on 75; 75^2 / 50 = 112.5, 112.5 / 50 = 2.25.
    QTest::newRow("50 ohms") << 50.0 << 0.0 << 75.0 << 1.0 << 1.5 << 112.5 << 0.0 << 2.25;
    // 120 ohms: 120 / 50 = 2.4, 120 / 75 = 1.6; 75^2 / 120 = 46.875, 50 / 46.875 = 1.066667.
    QTest::newRow("120 ohms, Zq 75") << 120.0 << 0.0 << 75.0 << 2.4 << 1.6 << 46.875 << 0.0 << 1.066667;
    // 100 ohms through Zq 70.71 (sqrt 5000): 5000 / 100 = 50, matched.
    QTest::newRow("100 ohms, Zq sqrt 5000")
        << 100.0 << 0.0 << std::sqrt(5000.0) << 2.0 << 1.333333 << 50.0 << 0.0 << 1.0;
    // 50 + j50: (3 + sqrt 5) / 2 = 2.618034 on 50; on 75 |G| = |-25 + j50| / |125 + j50|
    //   = 55.9017 / 134.6291 = 0.415227, SWR 1.415227 / 0.584773 = 2.420133;
    //   75^2 / (50 + j50) = 5625 (50 - j50) / 5000 = 56.25 - j56.25; on 50:
    //   |6.25 - j56.25| / |106.25 - j56.25| = 56.5962 / 120.2212 = 0.470767,
    //   SWR 1.470767 / 0.529233 = 2.779054.
    QTest::newRow("50 + j50") << 50.0 << 50.0 << 75.0 << 2.618034 << 2.420133 << 56.25 << -56.25 << 2.779054;
}

void BuildSheetTest::feedMatching()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, zq);
    QFETCH(double, swr50);
    QFETCH(double, swr75);
    QFETCH(double, through_r);
    QFETCH(double, through_x);
    QFETCH(double, through_swr50);
    // Everything but Zq stays at its default, and the dimensions passed below are those of the
    // first loop row. They only have to be usable, since the expected figures follow from r, x and
    // zq alone.
    SheetOptions o;
    o.zq = zq;
    const BuildSheetResult result = compute_build_sheet(model(14.15, 0.001, 2.667, 2.816, 3.001, Z(r, x)), o);
    QVERIFY(result.sheet);
    // The feed is optional even in a valid sheet, so it needs its own check before it is read.
    QVERIFY(result.sheet->feed);
    const FeedMatch& feed = *result.sheet->feed;
    // The impedance must come through unchanged, as the SWR figures and the transformed value are
    // judged against it.
    QCOMPARE(feed.impedance, Z(r, x));
    VERIFY_CLOSE(feed.swr_50, swr50, kTolerance);
    VERIFY_CLOSE(feed.swr_75, swr75, kTolerance);
    // The value through the section is optional as well. It is Zq^2 / Z, so an inductive feed
    // turns capacitive: 50 + j50 becomes 56.25 - j56.25.
    QVERIFY(feed.through_section);
    VERIFY_CLOSE(feed.through_section->real(), through_r, kTolerance);
    VERIFY_CLOSE(feed.through_section->imag(), through_x, kTolerance);
    VERIFY_CLOSE(feed.through_section_swr_50, through_swr50, kTolerance);
}

// Each row spoils a single input, because the test expects a list holding just one sentence.
void BuildSheetTest::unusableInputs_data()
{
    QTest::addColumn<SheetModel>("m");
    QTest::addColumn<SheetOptions>("o");
    QTest::addColumn<QString>("sentence");
    const SheetModel good = model(14.15, 0.001, 2.667, 2.816, 3.001, Z(120, 0));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Works on a copy, so a change made for one row does not reach the next. The parameter is auto
    // because every lambda passed in has a type of its own.
    auto with = [&](auto change) {
        SheetModel m = good;
        change(m);
        return m;
    };
    const SheetOptions defaults;
    QTest::newRow("driven half side 0") << with([](SheetModel& m) { m.design.driven = 0; }) << defaults
                                        << "The driven loop's half side must be above 0 m.";
    QTest::newRow("second half side negative") << with([](SheetModel& m) { m.design.second = -1; }) << defaults
                                               << "The second loop's half side must be above 0 m.";
    QTest::newRow("radius 0") << with([](SheetModel& m) { m.design.radius = 0; }) << defaults
                              << "The wire radius must be above 0 m.";
    QTest::newRow("radius negative") << with([](SheetModel& m) { m.design.radius = -0.001; }) << defaults
                                     << "The wire radius must be above 0 m.";
    QTest::newRow("frequency 0") << with([](SheetModel& m) { m.design.frequency = 0; }) << defaults
                                 << "The frequency must be above 0 MHz.";
    QTest::newRow("spacing 0") << with([](SheetModel& m) { m.design.spacing = 0; }) << defaults
                               << "The spacing must be above 0 m.";
    // Infinity is above 0, so a sign test alone would let it through; it must be reported as not
    // finite.
    QTest::newRow("infinite frequency") << with([&](SheetModel& m) { m.design.frequency = inf; }) << defaults
                                        << "The frequency is not a finite number.";
    // A NaN gets the sentence about finite numbers and not the one about being above 0, so
    // finiteness has to be decided first.
    QTest::newRow("half side not a number") << with([&](SheetModel& m) { m.design.driven = nan; }) << defaults
                                            << "The driven loop's half side is not a finite number.";
    // The impedance is part of the model, so a bad value there withholds the whole sheet and not
    // just the feed figures.
    QTest::newRow("impedance not a number") << with([&](SheetModel& m) { m.feed_impedance = Z(nan, 0); }) << defaults
                                            << "The last feed impedance is not a finite number.";
    QTest::newRow("cable VF 0") << good << options(0.1, 0, 75, 0, 1)
                                << "The cable velocity factor must be above 0 and at most 1.";
    // Just past the upper limit; everyProblemIsNamed shows that exactly 1 is accepted.
    QTest::newRow("cable VF above 1") << good << options(0.1, 0, 75, 1.01, 1)
                                      << "The cable velocity factor must be above 0 and at most 1.";
    QTest::newRow("wire VF negative") << good << options(0.1, 0, 75, 0.66, -0.9)
                                      << "The wire velocity factor must be above 0 and at most 1.";
    QTest::newRow("wire VF above 1") << good << options(0.1, 0, 75, 0.66, 1.5)
                                     << "The wire velocity factor must be above 0 and at most 1.";
    // Infinity is also above 1, yet only the sentence about finite numbers may appear: one input
    // gives one problem.
    QTest::newRow("wire VF infinite") << good << options(0.1, 0, 75, 0.66, inf)
                                      << "The wire velocity factor is not a finite number.";
    QTest::newRow("Zq 0") << good << options(0.1, 0, 0, 0.66, 1)
                          << "The matching section's impedance Zq must be above 0 ohms.";
    // Allowance and overhang may be zero, unlike the lengths, so their sentences say "cannot be
    // below" where the others say "must be above".
    QTest::newRow("negative allowance") << good << options(-0.1, 0, 75, 0.66, 1)
                                        << "The joining allowance cannot be below 0 m.";
    QTest::newRow("negative overhang") << good << options(0.1, -0.01, 75, 0.66, 1)
                                       << "The spreader overhang cannot be below 0 m.";
}

// A result with a problem must carry no sheet at all, and comparing whole lists also catches a
// second, unexpected sentence.
void BuildSheetTest::unusableInputs()
{
    QFETCH(SheetModel, m);
    QFETCH(SheetOptions, o);
    QFETCH(QString, sentence);
    const BuildSheetResult result = compute_build_sheet(m, o);
    QVERIFY(!result.sheet);
    QCOMPARE(result.problems, QStringList{sentence});
}

void BuildSheetTest::everyProblemIsNamed()
{
    // All at once, in the order of the inputs; and the edges themselves pass.
    const BuildSheetResult bad = compute_build_sheet(model(14.15, 0, 0, 2.816, 3.001), options(0.1, 0, 75, 0.66, 0));
    // The order is part of the check: radius, then driven half side, then wire velocity factor,
    // although the model and the options are separate arguments.
    QCOMPARE(bad.problems,
             QStringList({"The wire radius must be above 0 m.", "The driven loop's half side must be above 0 m.",
                          "The wire velocity factor must be above 0 and at most 1."}));
    QVERIFY(sheet_problem_text(bad.problems).contains(bad.problems[1]));
    // The smallest inputs meant to pass: tiny positive lengths and Zq, zero allowance and
    // overhang, and both velocity factors exactly 1.
    QVERIFY(compute_build_sheet(model(14.15, 1e-9, 1e-9, 1e-9, 1e-9), options(0, 0, 1e-9, 1, 1)).sheet);
}

void BuildSheetTest::modelFromBoxes_data()
{
    // The inputs as a command reads them (the leading number); the impedance
    // only when both result boxes hold a whole number.
    QTest::addColumn<QStringList>("texts");  // Text9, Text12, Text5, Text6, Text7, Text3, Text4
    QTest::addColumn<QList<double>>("read"); // f, radius, l, lp, s
    QTest::addColumn<bool>("has_impedance");
    QTest::newRow("as after Run once") << QStringList{"14.15", ".001", "2.667", "2.816", "3.001", "120.7", "-0.53"}
                                       << QList<double>{14.15, 0.001, 2.667, 2.816, 3.001} << true;
    // Reading stops at the first character that cannot continue the number: the comma leaves 14
    // and the unit is dropped from "1e-3m". A leading space is skipped, and text with no number
    // reads as 0.
    QTest::newRow("texts read by their leading number") << QStringList{"14,15", "1e-3m", "2.667 m", "abc", " 3", "", ""}
                                                        << QList<double>{14, 0.001, 2.667, 0, 3} << false;
    // A resistance without its reactance gives no impedance at all, not 50 + j0.
    QTest::newRow("reactance missing") << QStringList{"7.1", ".002", "5", "5.3", "6", "50", ""}
                                       << QList<double>{7.1, 0.002, 5, 5.3, 6} << false;
}

void BuildSheetTest::modelFromBoxes()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, read);
    QFETCH(bool, has_impedance);
    MemoryBoxes boxes;
    // This order has to match the texts column. The first five boxes feed design_from_boxes, and
    // the last two hold the resistance and reactance for feed_from_boxes.
    const Box order[] = {Box::Text9, Box::Text12, Box::Text5, Box::Text6, Box::Text7, Box::Text3, Box::Text4};
    for (int i = 0; i < 7; ++i)
        boxes.set_text(order[i], texts[i]);
    const SheetModel m{design_from_boxes(boxes), feed_from_boxes(boxes), false, Installation(), std::nullopt};
    QCOMPARE(m.design.frequency, read[0]);
    QCOMPARE(m.design.radius, read[1]);
    QCOMPARE(m.design.driven, read[2]);
    QCOMPARE(m.design.second, read[3]);
    QCOMPARE(m.design.spacing, read[4]);
    QCOMPARE(bool(m.feed_impedance), has_impedance);
    // The guard keeps an empty optional from being dereferenced in rows that expect no impedance.
    if (has_impedance)
        QCOMPARE(*m.feed_impedance, Z(texts[5].toDouble(), texts[6].toDouble()));
}

// Follows one design through both unit systems and the plain text, then repeats the feed row for a
// model without an impedance and for one whose last run is out of date.
void BuildSheetTest::sheetTextInEitherUnits()
{
    const SheetModel m = model(14.15, 0.001, 2.667, 2.816, 3.001, Z(120.7, -0.53));
    const SheetOptions o;
    // The optional is read without a check, which relies on these dimensions being usable;
    // loopsBoomAndWire accepts the same ones.
    const BuildSheet sheet = *compute_build_sheet(m, o).sheet;
    // Titles and labels match by their beginning, so "Reflector" finds "Reflector (second loop,
    // larger)". The first matching row wins, and a row that is not there yields "(missing)", which
    // makes the comparison fail with a readable value.
    const auto find = [](const QList<SheetSection>& sections, const QString& title, const QString& label) {
        for (const SheetSection& section : sections)
            if (section.title.startsWith(title))
                for (const SheetRow& row : section.rows)
                    if (row.label.startsWith(label))
                        return row.value;
        return QStringLiteral("(missing)");
    };

    // The sheet itself stays in metres; units are chosen only here, so one computed sheet serves
    // both listings.
    const QList<SheetSection> metric = sheet_sections(m, o, sheet, LengthUnits::Metres);
    QCOMPARE(find(metric, "Driven loop", "Perimeter"), QStringLiteral("21.336 m (2133.6 cm)"));
    // The second loop is titled by its role, here Reflector because 2.816 is more than 2.667.
    QCOMPARE(find(metric, "Reflector", "Perimeter"), QStringLiteral("22.528 m (2252.8 cm)"));
    QCOMPARE(find(metric, "Reflector", "Spreader arm"), QStringLiteral("3.982 m (398.2 cm)"));
    QCOMPARE(find(metric, "Wire", "Nearest AWG"), QStringLiteral("12 (2.053 mm)"));
    // The sign of the reactance moves in front of the j, and both parts are rounded to one
    // decimal: -0.53 shows as - j0.5.
    QCOMPARE(find(metric, "Feed", "Feed impedance"), QStringLiteral("120.7 - j0.5 Ω"));
    // 120.7 / 50 = 2.41 (the small reactance changes it in the fourth digit).
    QCOMPARE(find(metric, "Feed", "SWR on 50"), QStringLiteral("2.41"));

    const QList<SheetSection> imperial = sheet_sections(m, o, sheet, LengthUnits::FeetInches);
    QCOMPARE(find(imperial, "Driven loop", "Perimeter"), QStringLiteral("70′ 0″"));
    // 22.528 m is 886.93 in; less 73 feet (876 in) that leaves 10.93 in, or 87.4 eighths, which
    // rounds to 87.
    QCOMPARE(find(imperial, "Reflector", "Perimeter"), QStringLiteral("73′ 10 7/8″"));
    // 3.495813 m = 137.630 in, 11 ft 5 5/8 in (by 300 / f it read 137.725 in, 11 ft 5 3/4 in).
    QCOMPARE(find(imperial, "Feed", "Quarter-wave section"), QStringLiteral("11′ 5 5/8″"));
    // The wire and the frequency keep their own units.
    QCOMPARE(find(imperial, "Wire", "Diameter"), QStringLiteral("2.00 mm"));
    QCOMPARE(find(imperial, "Model", "Frequency"), QStringLiteral("14.15 MHz"));

    const QString text = sheet_plain_text(sheet_title(m), imperial);
    QVERIFY(text.startsWith(QStringLiteral("Build sheet: two-element quad for 14.15 MHz\n")));
    QVERIFY(text.contains(QStringLiteral("\nReflector (second loop, larger)\n")));
    // The pattern takes any number of spaces between label and value, so the width of the label
    // column may change. The value is the reflector's, as the driven loop's perimeter reads 70′
    // 0″.
    QVERIFY(QRegularExpression(QStringLiteral("\n  Perimeter +73′ 10 7/8″\n")).match(text).hasMatch());

    // Before any solver run the sheet says where the impedance comes from.
    SheetModel no_run = m;
    // Clearing the impedance is enough to leave the feed out, while the rest of the sheet is still
    // computed.
    no_run.feed_impedance.reset();
    const BuildSheet without = *compute_build_sheet(no_run, o).sheet;
    QVERIFY(!without.feed);
    // The row stays in the Feed section and carries a hint in place of a value.
    QCOMPARE(find(sheet_sections(no_run, o, without, LengthUnits::Metres), "Feed", "Feed impedance"),
             QStringLiteral("None yet: run the solver (Run once) for it"));

    // Figures of an earlier model are not shown beside these lengths, and the sheet says why.
    SheetModel earlier = no_run;
    // The impedance is already empty in this copy, so the flag alone accounts for the different
    // wording checked below.
    earlier.feed_of_earlier_model = true;
    const BuildSheet stale = *compute_build_sheet(earlier, o).sheet;
    QVERIFY(!stale.feed);
    QCOMPARE(find(sheet_sections(earlier, o, stale, LengthUnits::Metres), "Feed", "Feed impedance"),
             QStringLiteral("None for these dimensions: the last solver run was of an earlier model. Run the solver "
                            "(Run once) for them"));
}

// Runs the tests without creating an application object, which they do not need. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(BuildSheetTest)
#include "test_build_sheet.moc"
