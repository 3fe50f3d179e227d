// halvane --batch sheet: the build sheet without a window, as text, JSON and
// PDF, from the same model, choices and sections as the window's (the window
// itself is compared in tests/ui/test_sheet_command_matches_window.cpp).
#include "antenna_testing.h"
#include "cli_testing.h"
#include "files/antenna_file.h"

#include "analysis/build_sheet.h"
#include "analysis/build_sheet_text.h"
#include "commands/basic_commands.h"
#include "model/current_feed.h"
#include "model/design_boxes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Lets a SheetOptions travel through a test table's column and QFETCH. The macro specialises a Qt
// template, so it must stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(SheetOptions)

namespace {

// The sheet of the Pre-calc model after Run once, through the core.
QString core_sheet(const SheetOptions& options, LengthUnits units)
{
    // The expected text is made in this process and not stored, so a change to the sheet's wording
    // reaches both sides of the comparison. What is tested is that the command line passes on the
    // same model, options and units.
    TestSession core;
    core.session.solver.program = real_solver();
    // The order matters: Pre-calc fills the boxes that the run solves, and the feed is read from
    // the session after the run.
    pre_calc_quad(core.session);
    run_once(core.session);
    const SheetModel model{design_from_boxes(core.boxes), current_feed(core.session), false, Installation(),
                           std::nullopt};
    // Precondition: the options must give a sheet, because the result is dereferenced unchecked.
    // Options that give none, such as a velocity factor of 1.5, are tested through the program
    // instead.
    const BuildSheet sheet = *compute_build_sheet(model, options).sheet;
    return sheet_plain_text(sheet_title(model), sheet_sections(model, options, sheet, units));
}

// Reads a PDF back as text; the "-" sends it to standard output. If pdftotext is missing, fails or
// takes over 30 s, the marker text is returned, so the caller's search fails and prints the cause.
QString pdf_text(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("(pdftotext failed)");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

// Runs the sheet command as a child process and checks it three ways: the plain text against the
// core's own sheet, the JSON against figures worked by hand or taken from nec2c, and the PDF by
// reading its text back. The rest covers refused inputs and a file of two bands.
class CliSheetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sheetAsTheCoreDrawsItUp_data();
    void sheetAsTheCoreDrawsItUp();
    void sheetAsJson();
    void sheetAsPdf();
    void unusableInputsSaySo();
    void anOpenedAntennaOfSeveralBandsIsListedWhole();
    void optionsOfTheSheet_data();
    void optionsOfTheSheet();
};

void CliSheetTest::initTestCase()
{
    // A failure here stops the whole class, because both the program and core_sheet() solve with
    // nec2c.
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void CliSheetTest::sheetAsTheCoreDrawsItUp_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<SheetOptions>("options");
    // The units are carried as an int and cast back in the test, which spares a second metatype
    // declaration for the enum.
    QTest::addColumn<int>("units");
    QTest::newRow("metres") << QStringList{} << SheetOptions{} << int(LengthUnits::Metres);
    QTest::newRow("feet and inches") << QStringList{"--units", "feet-inches"} << SheetOptions{}
                                     << int(LengthUnits::FeetInches);
    // The values of SheetOptions follow the order of the arguments: allowance, overhang, Zq, cable
    // and wire velocity factor. All five differ from one another, so two swapped options would
    // show.
    QTest::newRow("every choice") << QStringList{"--allowance", "0.25",       "--overhang", "0.05",      "--zq",
                                                 "50",          "--cable-vf", "0.8",        "--wire-vf", "0.97"}
                                  << SheetOptions{0.25, 0.05, 50, 0.8, 0.97} << int(LengthUnits::Metres);
}

void CliSheetTest::sheetAsTheCoreDrawsItUp()
{
    QFETCH(QStringList, args);
    QFETCH(SheetOptions, options);
    QFETCH(int, units);
    QTemporaryDir folder;
    const BatchRun run = run_batch(QStringList{"--precalc"} + args + QStringList{"sheet"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    // The whole text is compared, so even a space or a line break that differs fails.
    QCOMPARE(QString::fromUtf8(run.out), core_sheet(options, LengthUnits(units)));
    // Run once's scratch files, as the window leaves them.
    QCOMPARE(folder_entries(folder.path()), QStringList({"i.txt", "o.txt"}));
}

void CliSheetTest::sheetAsJson()
{
    QTemporaryDir folder;
    const BatchRun run = run_batch({"--precalc", "--json", "sheet"}, folder.path());
    QCOMPARE(run.exit_code, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value("command").toString(), QString("sheet"));
    QCOMPARE(json.value("title").toString(), QString("Build sheet: two-element quad for 14.15 MHz"));
    // Hand working: sides 2 x 2.667 and 2 x 2.816; 0.66 x 299.792458 / 14.15 / 4 = 3.495813.
    const QJsonObject lengths = json.value("lengths_m").toObject();
    // The boxes hold half sides: a side is 2 x 2.667 = 5.334 m, and a perimeter is eight half
    // sides, 8 x 2.816 = 22.528 m.
    QCOMPARE(lengths.value("driven").toObject().value("side").toDouble(), 5.334);
    QCOMPARE(lengths.value("second").toObject().value("perimeter").toDouble(), 22.528);
    // No --cable-vf is given, so the 0.66 of the working above is the default. The tolerance
    // covers the rounding of the hand-worked figure.
    QVERIFY(qAbs(lengths.value("quarter_wave_section").toDouble() - 3.495813) < 1e-6);
    // nec2c: 120.65 - j0.53 ohms, SWR 2.41 on 50 ohms.
    const QJsonObject feed = json.value("feed").toObject();
    QVERIFY(qAbs(feed.value("resistance").toDouble() - 120.65) < 0.01);
    // The reactance is small enough to leave the SWR at about 120.65 / 50 = 2.413.
    QVERIFY(qAbs(feed.value("swr_50").toDouble() - 2.413) < 0.001);
    // The sections as the text shows them.
    const QJsonArray sections = json.value("sections").toArray();
    // Sections are found by their place: 1 is the driven loop and 2 the second loop. A section or
    // row put in before them moves these indexes.
    QCOMPARE(sections.at(2).toObject().value("title").toString(), QString("Reflector (second loop, larger)"));
    // The second row is the perimeter, 8 x 2.667 = 21.336 m.
    QCOMPARE(sections.at(1).toObject().value("rows").toArray().at(1).toObject().value("value").toString(),
             QString("21.336 m (2133.6 cm)"));
}

void CliSheetTest::sheetAsPdf()
{
    QTemporaryDir folder;
    // No display of any kind (run_batch removes them): the PDF is drawn offscreen.
    const BatchRun run =
        run_batch({"--precalc", "--units", "feet-inches", "--pdf", "sheet.pdf", "sheet"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    // The signature shows that a PDF was written, and not text under that name.
    QVERIFY(read_file(folder.filePath("sheet.pdf")).startsWith("%PDF-"));
    const QString text = pdf_text(folder.filePath("sheet.pdf"));
    QVERIFY2(text.contains("Reflector (second loop, larger)"), qPrintable(text));
    // 21.336 m / 0.3048 is exactly 70 feet, so no rounding is involved.
    QVERIFY(text.contains(QString::fromUtf8("70′ 0″")));     // the driven loop's perimeter, 21.336 m
    // 3.495813 m is 11.4692 feet, that is 11 feet and 5.63 inches, which prints as 5 5/8.
    QVERIFY(text.contains(QString::fromUtf8("11′ 5 5/8″"))); // the quarter-wave section

    // The folder does not exist, so saving must fail. The path was given relative, but the message
    // has to name it in full, resolved against the folder the program ran in.
    const BatchRun nowhere = run_batch({"--precalc", "--pdf", "no/such/sheet.pdf", "sheet"}, folder.path());
    QCOMPARE(nowhere.exit_code, 1);
    QVERIFY2(
        nowhere.err.contains("The build sheet could not be saved as " + folder.filePath("no/such/sheet.pdf").toUtf8()),
        nowhere.err.constData());
}

void CliSheetTest::unusableInputsSaySo()
{
    QTemporaryDir folder;
    // 1.5 is a well-formed number, so it passes the reading of the options and is turned down when
    // the sheet is computed. That gives exit code 1 and a sentence about the input.
    const BatchRun run = run_batch({"--precalc", "--cable-vf", "1.5", "sheet"}, folder.path());
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QString("No build sheet for these inputs. The cable velocity factor must be above 0 and at most 1.\n"));
    // Nothing goes to standard output, so a script that saves it does not get an error text in
    // place of a sheet.
    QCOMPARE(run.out, QByteArray());
}

void CliSheetTest::optionsOfTheSheet_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // These rows are refused for the options themselves: one that belongs to another command, one
    // that sheet cannot use, or a value that cannot be read.
    QTest::newRow("pdf elsewhere") << QStringList{"--pdf", "x.pdf", "run"} << "--pdf is an option of sheet only.";
    QTest::newRow("allowance elsewhere") << QStringList{"--allowance", "0.2", "sweep"}
                                         << "--allowance is an option of sheet only.";
    QTest::newRow("csv") << QStringList{"--csv", "sheet"} << "--csv cannot be used with sheet: use the text or --json.";
    QTest::newRow("save") << QStringList{"--save", "x.nec", "sheet"}
                          << "--save cannot be used with sheet: the sheet changes no dimension.";
    QTest::newRow("units elsewhere") << QStringList{"--units", "metres", "run"}
                                     << "--units is an option of sheet and sweep only.";
    // A decimal comma is refused outright; reading it as 0 or 97 would give wrong lengths without
    // a word.
    QTest::newRow("not a number") << QStringList{"--wire-vf", "0,97", "sheet"}
                                  << "The value \"0,97\" of --wire-vf is not a number.";
}

void CliSheetTest::optionsOfTheSheet()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    check_refused_as_bad_options(args, message);
}

void CliSheetTest::anOpenedAntennaOfSeveralBandsIsListedWhole()
{
    // A file of 20 m and 15 m loops on one spider: the sheet lists both bands'
    // loops, the spreader arm of the largest and each band's section, as the
    // window's sheet does; not the two loops the boxes show.
    QTemporaryDir dir;
    const QString path = dir.filePath("nest.nec");
    {
        // The inner block closes the file, and so writes out its buffer, before the program opens
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The lines come without their ends; each is written in Latin-1 and closed with CR LF.
        for (const QString& line : antenna_file_lines(two_bands()))
            file.write(line.toLatin1() + "\r\n");
    }
    const BatchRun run = run_batch({"--open", path, "sheet"}, dir.path());
    QVERIFY2(run.finished && run.exit_code == 0, run.err.constData());
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.startsWith("Build sheet: quad of 2 bands, 14.175 and 21.225 MHz"), qPrintable(text));
    // Each band must have its own loops and its own section; both sections are 75 ohms in this
    // antenna.
    for (const char* line : {"Loops of the 14.175 MHz band", "Loops of the 21.225 MHz band",
                             "14.175 MHz: quarter-wave section, Zq 75", "21.225 MHz: quarter-wave section, Zq 75"})
        QVERIFY2(text.contains(line), line);
    // This heading followed by a Side row is how the sheet of a two-loop model begins its driven
    // loop. Finding it would mean that the loops of the boxes were listed as well.
    QVERIFY(!text.contains("Driven loop\n  Side"));
}

// The test itself needs no window system either: the PDF is drawn in the child process.
QTEST_GUILESS_MAIN(CliSheetTest)
#include "test_cli_sheet.moc"
