// The build sheet of an antenna of several bands or loops: every loop cut
// and placed on the boom, one spreader arm from the largest loop, each band's
// feed, in metres and in feet and inches, worked out by hand beside each
// antenna; the two-element sheet unchanged.
#include "analysis/antenna_sheet_text.h"
#include "analysis/build_sheet.h"
#include "analysis/build_sheet_text.h"
#include "antenna_testing.h"

#include <QtTest>
#include <cmath>

namespace {

// The design figures are the same for whatever antenna is passed in, so a title or row that
// differs between two of these models must come from the antenna.
SheetModel model_of(const Antenna& antenna)
{
    SheetModel model;
    model.design = QuadDesign(14.175, 0.001, 2.66, 2.81, 2.5);
    model.antenna = antenna;
    return model;
}

// The row of that label in the section of that title.
QString row(const QList<SheetSection>& sections, const QString& title, const QString& label)
{
    // The first match wins. Titles and labels are compared exactly, including case.
    for (const SheetSection& section : sections)
        if (section.title == title)
            for (const SheetRow& r : section.rows)
                if (r.label == label)
                    return r.value;
    // A missing row gives a text naming what was looked up, so the failing comparison prints which
    // title and label were not found instead of an empty string.
    return QStringLiteral("(no row %1 / %2)").arg(title, label);
}

} // namespace

class AntennaSheetTest : public QObject {
    Q_OBJECT
private slots:
    void everyLoopOfEveryBandIsCutAndPlaced();
    void positionsStartAtTheRearEndWhicheverWayTheBoomFaces();
    void theSheetReadsInTheBuildersUnits();
    void theTwoElementSheetIsAsBefore();
    void unusableInputsGiveNoSheet();
};

void AntennaSheetTest::everyLoopOfEveryBandIsCutAndPlaced()
{
    // The four values differ so that a mix-up shows in the results: 0.97 scales the loops, 0.66
    // goes into the feed section, 0.1 is added to the wire and 0.05 to the arm.
    SheetOptions options;
    options.joining_allowance = 0.1;
    options.spreader_overhang = 0.05;
    options.wire_velocity_factor = 0.97;
    options.cable_velocity_factor = 0.66;
    const BuildSheetResult result = compute_build_sheet(model_of(two_bands()), options);
    // QVERIFY2 leaves the test on failure, so the dereferences below run only when there is a
    // sheet, and the problems are printed when there is none.
    QVERIFY2(result.sheet, qPrintable(result.problems.join(' ')));
    QVERIFY(result.sheet->antenna);
    const AntennaSheet& sheet = *result.sheet->antenna;

    // 20 m: reflector 2.81 at -2.5, driven 2.66 at 0; 15 m: reflector 1.87 at
    // -1.7, driven 1.77 at 0. The boom faces +x: positions from x = -2.5.
    const struct {
        int band;
        const char* name;
        // Half side in metres before the wire's velocity factor is applied.
        double half;
        // Distance from the rear end, not the x of the model: the 15 m reflector at -1.7 is -1.7 +
        // 2.5 = 0.8 along the boom.
        double position;
    } loops[] = {{0, "reflector", 2.81, 0},
                 {0, "driven loop", 2.66, 2.5},
                 {1, "reflector", 1.87, 0.8},
                 {1, "driven loop", 1.77, 2.5}};
    QCOMPARE(sheet.loops.size(), 4);
    for (int k = 0; k < 4; ++k) {
        const AntennaLoopCut& cut = sheet.loops[k];
        QCOMPARE(cut.band, loops[k].band);
        QCOMPARE(cut.frequency, loops[k].band == 0 ? 14.175 : 21.225);
        QCOMPARE(cut.name, QString(loops[k].name));
        // For the 20 m reflector the side is 2 * 0.97 * 2.81 = 5.4514 m and the perimeter 21.8056
        // m. The joint is added after the scaling, giving 21.9056 m to cut.
        QCOMPARE(cut.side, 2 * 0.97 * loops[k].half);
        QCOMPARE(cut.perimeter, 8 * 0.97 * loops[k].half);
        QCOMPARE(cut.wire_to_cut, 8 * 0.97 * loops[k].half + 0.1);
        QCOMPARE(cut.position, loops[k].position);
    }
    // One arm for the spider: the 20 m reflector's half diagonal and the overhang.
    QCOMPARE(sheet.spreader_arm, 2.81 * 0.97 * std::sqrt(2.0) + 0.05);
    QCOMPARE(sheet.largest_loop, QString("the reflector of the 14.175 MHz band"));
    QCOMPARE(sheet.rear_loop, QString("the reflector of the 14.175 MHz band"));
    // The boom spans the outermost loops of both bands together, x = -2.5 to 0.
    QCOMPARE(sheet.boom, 2.5);
    QCOMPARE(sheet.feeds.size(), 2);
    QCOMPARE(sheet.feeds[1].frequency, 21.225);
    // The offset is half the side of the cut loop, so it takes the wire's factor: 0.97 * 1.77 =
    // 1.7169 m.
    QCOMPARE(sheet.feeds[1].feed_offset, 0.97 * 1.77);
    // 299.792458 over a frequency in MHz is the wavelength in metres. A quarter of it, shortened
    // by the cable's factor and not the wire's, is about 2.331 m.
    QCOMPARE(sheet.feeds[1].quarter_wave_section, 0.66 * 299.792458 / 21.225 / 4);
    QCOMPARE(result.sheet->wire_diameter_mm, 2.0);
}

void AntennaSheetTest::positionsStartAtTheRearEndWhicheverWayTheBoomFaces()
{
    // Reflector behind, director ahead, forward +x: from the reflector at -2.4.
    const BuildSheetResult forward = compute_build_sheet(model_of(three_loops()), SheetOptions());
    QVERIFY(forward.sheet);
    // QCOMPARE on doubles uses a relative tolerance, which allows nothing around zero, so the rear
    // loop has to come out at exactly 0.
    QCOMPARE(forward.sheet->antenna->loops[0].position, 0.0);
    QCOMPARE(forward.sheet->antenna->loops[1].position, 2.4);
    QCOMPARE(forward.sheet->antenna->loops[2].position, 4.6);
    QCOMPARE(forward.sheet->antenna->boom, 4.6);

    // The same loops facing -x (the reflector at +2.4): from the reflector again.
    Antenna mirrored = three_loops();
    // Negating x turns the antenna round but keeps the order of the list, so loops[0] is still the
    // reflector. Measuring from the smallest x would now put it at 4.6 and the director at 0.
    for (QuadLoop& loop : mirrored.bands[0].loops)
        loop.position = -loop.position;
    const BuildSheetResult backward = compute_build_sheet(model_of(mirrored), SheetOptions());
    QVERIFY(backward.sheet);
    QCOMPARE(backward.sheet->antenna->loops[0].position, 0.0);
    QCOMPARE(backward.sheet->antenna->loops[2].position, 4.6);
    // With a single band the loop is named without a frequency, unlike the two-band sheet above.
    QCOMPARE(backward.sheet->antenna->rear_loop, QString("the reflector"));
    QCOMPARE(sheet_title(model_of(mirrored)), QString("Build sheet: 3-element quad for 14.175 MHz"));
}

void AntennaSheetTest::theSheetReadsInTheBuildersUnits()
{
    SheetOptions options; // 10 cm joint, no overhang, bare wire
    const SheetModel model = model_of(two_bands());
    const BuildSheetResult result = compute_build_sheet(model, options);
    QVERIFY(result.sheet);
    QCOMPARE(sheet_title(model), QString("Build sheet: quad of 2 bands, 14.175 and 21.225 MHz"));

    const QList<SheetSection> metres = sheet_sections(model, options, *result.sheet, LengthUnits::Metres);
    // With no shortening the side is 2 * 2.81 = 5.62 m and the wire 8 * 2.81 + 0.1 = 22.58 m.
    QCOMPARE(row(metres, "Loops of the 14.175 MHz band", "Reflector"),
             QString("side 5.620 m (562.0 cm), wire to cut 22.580 m (2258.0 cm), 0.000 m (0.0 cm) from the rear end"));
    QCOMPARE(row(metres, "Loops of the 21.225 MHz band", "Driven loop"),
             QString("side 3.540 m (354.0 cm), wire to cut 14.260 m (1426.0 cm), 2.500 m (250.0 cm) from the rear "
                     "end"));
    // 2.81 * sqrt(2) = 3.974 m, with no overhang added.
    QCOMPARE(row(metres, "Spreaders", "Spreader arm, hub to wire"), QString("3.974 m (397.4 cm)"));
    QCOMPARE(row(metres, "Model", "Bands"), QString("14.175 and 21.225 MHz"));

    // 5.62 m is 221.26 in: 18' 5 1/4"; 22.58 m is 888.98 in: 74' 1"; 0.8 m is 31.5 in: 2' 7 1/2".
    const QList<SheetSection> feet = sheet_sections(model, options, *result.sheet, LengthUnits::FeetInches);
    // 221.26 in is 18 * 12 + 5.26, shown as 5 1/4; 888.98 in rounds to 889 = 74 * 12 + 1. Zero
    // feet and inches are still written out.
    QCOMPARE(row(feet, "Loops of the 14.175 MHz band", "Reflector"),
             QString::fromUtf8("side 18\u2032 5 1/4\u2033, wire to cut 74\u2032 1\u2033, 0\u2032 0\u2033 from the rear "
                               "end"));
    QVERIFY2(row(feet, "Loops of the 21.225 MHz band", "Reflector")
                 .endsWith(QString::fromUtf8("2\u2032 7 1/2\u2033 from the rear end")),
             qPrintable(row(feet, "Loops of the 21.225 MHz band", "Reflector")));
}

void AntennaSheetTest::theTwoElementSheetIsAsBefore()
{
    const QuadDesign design(14.15, 0.001, 2.667, 2.816, 3.001);
    SheetModel plain;
    plain.design = design;
    SheetModel with_antenna = plain;
    // The same design expressed as an antenna of loops, which has to lead to the same sheet as the
    // design alone.
    with_antenna.antenna = antenna_of(design);
    const SheetOptions options;
    const BuildSheetResult a = compute_build_sheet(plain, options);
    const BuildSheetResult b = compute_build_sheet(with_antenna, options);
    QVERIFY(a.sheet && b.sheet);
    // An antenna that is just the two-element design gets no antenna part in its sheet.
    QVERIFY(!b.sheet->antenna);
    // The title is also checked against a literal, because comparing the two sheets with each
    // other would miss a change that affects both.
    QCOMPARE(sheet_title(with_antenna), QString("Build sheet: two-element quad for 14.15 MHz"));
    QCOMPARE(sheet_plain_text(sheet_title(with_antenna),
                              sheet_sections(with_antenna, options, *b.sheet, LengthUnits::Metres)),
             sheet_plain_text(sheet_title(plain), sheet_sections(plain, options, *a.sheet, LengthUnits::Metres)));
}

void AntennaSheetTest::unusableInputsGiveNoSheet()
{
    Antenna touching = two_bands();
    // Both driven loops stand at x = 0, so equal half sides put their wires in the same place.
    touching.bands[1].loops[1].half_side = 2.66; // the 15 m driven loop on the 20 m one
    SheetOptions options;
    options.spreader_overhang = -0.1;
    const BuildSheetResult result = compute_build_sheet(model_of(touching), options);
    QVERIFY(!result.sheet);
    // Both problems are reported together, the antenna's before the options'. Checking the count
    // first also keeps the indexing below within the list.
    QCOMPARE(result.problems.size(), 2);
    QVERIFY2(result.problems[0].contains("touch"), qPrintable(result.problems[0]));
    QCOMPARE(result.problems[1], QString("The spreader overhang cannot be below 0 m."));
}

// The tests need no window system, so this main creates no GUI application. The moc include after
// it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(AntennaSheetTest)
#include "test_antenna_sheet.moc"
