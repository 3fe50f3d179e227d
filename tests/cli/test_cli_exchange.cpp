// The command line's exchange files: the deck for other NEC-2 programs.
#include "cli_testing.h"

#include "analysis/analysis_decks.h"
#include "analysis/analysis_engine.h"
#include "analysis/analysis_input.h"
#include "analysis/touchstone.h"
#include "commands/basic_commands.h"
#include "files/export_file.h"
#include "model/design_boxes.h"
#include "nec/exchange_deck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Checks the files the batch program exchanges with other programs against figures worked out in
// the test with the application's own functions. This helper gives the reference: it runs Pre-calc
// in a fresh session and reads the design from the boxes, to match a command line with --precalc.
// The deck tests build cards from that design and compare whole files byte for byte. The
// Touchstone test makes the same sweep in the test and through the program, and the measurement
// test feeds the file of one run into the next. File names are relative, so they land in the
// temporary folder the run works in.
QuadDesign precalc_model()
{
    TestSession core;
    // Pre-calc has to come before the boxes are read, since the design is taken from them. The
    // design is returned by value and outlives the session.
    pre_calc_quad(core.session);
    return design_from_boxes(core.session.boxes);
}

} // namespace

// The tests that expect a refusal tell two exit codes apart: 1 when a file cannot be written or
// read, and 2 when the options themselves are wrong.
class CliExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exportWritesTheDeckOfTheCommand_data();
    void exportWritesTheDeckOfTheCommand();
    void exportThatCannotBeWrittenFails();
    void exportCarriesTheInstallation_data();
    void exportCarriesTheInstallation();
    void touchstoneOfTheModelledSweep_data();
    void touchstoneOfTheModelledSweep();
    void touchstoneIsAnOptionOfSweepOnly();
    void measuredFileGivesTheTrim();
    void measuredFileThatCannotBeRead();
    void badMeasurementOptions_data();
    void badMeasurementOptions();
};

void CliExchangeTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

// The expected cards are computed here, once per row, from one Pre-calc model. The rows differ in
// what the command line changes: nothing, one typed dimension, or the frequencies.
void CliExchangeTest::exportWritesTheDeckOfTheCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("cards");
    const QuadDesign model = precalc_model();
    QTest::newRow("run") << QStringList{"run"} << model_export_cards(model);
    QuadDesign longer = model;
    // Only the driven loop is replaced; the other dimensions stay as Pre-calc gave them. The row
    // thus expects a typed value to win over --precalc without disturbing the rest.
    longer.driven = 2.7;
    QTest::newRow("run, driven typed") << QStringList{"--driven", "2.7", "run"} << model_export_cards(longer);
    // The sweep's range follows from the model's frequency, and only the number of points is set,
    // just as the row's command line does it.
    AnalysisOptions options = default_options(model.frequency);
    options.points = 11;
    // The model's deck at the sweep's frequencies, with the whole pattern, as File > Export gives it after an analysis.
    QTest::newRow("sweep") << QStringList{"--points", "11", "sweep"}
                           << model_export_cards(model, std::nullopt,
                                                 linear_steps(options.start, options.stop, options.points));
}

// The bytes are compared and not the cards, so line ends and number formats count too. A change in
// how exchange_deck_bytes writes alters both sides alike; a difference means the program exported
// other cards.
void CliExchangeTest::exportWritesTheDeckOfTheCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, cards);
    QTemporaryDir folder;
    const BatchRun run = run_batch(QStringList{"--precalc", "--export", "out.nec"} + args, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(read_file(folder.filePath("out.nec")), exchange_deck_bytes(exchange_deck(cards)));
}

// A failed export must not hide the command's own result: the exit code is 1 and the error is on
// standard error, while standard output still holds the boxes.
void CliExchangeTest::exportThatCannotBeWrittenFails()
{
    QTemporaryDir folder;
    const BatchRun run = run_batch({"--precalc", "--export", "no/such/folder/out.nec", "run"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 1);
    // The option was given a relative path, but the message must show it resolved against the
    // folder the program ran in, and name the folder that is missing.
    QCOMPARE(QString::fromLocal8Bit(run.err),
             QString("The file %1 could not be written: the folder %2 does not exist.\n")
                 .arg(folder.filePath("no/such/folder/out.nec"), folder.filePath("no/such/folder")));
    QVERIFY(!run.out.isEmpty()); // the command itself ran: its boxes are printed
}

// at_takeoff says whether the expected deck is at the elevation the program reported. A plain run
// carries the installation into the deck but reports no such elevation, so its column is false.
void CliExchangeTest::exportCarriesTheInstallation_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("deck"); // model, or sweep of 5 points
    QTest::addColumn<bool>("at_takeoff");
    QTest::newRow("run") << QStringList{"run"} << "model" << false;
    QTest::newRow("run as installed") << QStringList{"--as-installed", "run"} << "model" << true;
    QTest::newRow("sweep") << QStringList{"--points", "5", "sweep"} << "sweep" << true;
    QTest::newRow("pattern") << QStringList{"pattern"} << "model" << true;
}

// Checks the deck twice. First come a few cards written out as literals, which do not depend on
// the application's own card writer; then the whole file against the cards that writer makes.
void CliExchangeTest::exportCarriesTheInstallation()
{
    QFETCH(QStringList, args);
    QFETCH(QString, deck);
    QFETCH(bool, at_takeoff);
    QTemporaryDir folder;
    // --json is there for the test's own use: the elevation the program settled on is read from
    // its output further down.
    const BatchRun run = run_batch(QStringList{"--precalc", "--ground", "average", "--height", "10", "--material",
                                               "copper", "--export", "out.nec", "--json"}
                                       + args,
                                   folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    const QByteArray written = read_file(folder.filePath("out.nec"));

    // The cards themselves: a ground under the structure, average ground by
    // the fast model, copper on every wire, the loops centred 10 m up.
    QuadDesign model = precalc_model();
    const QStringList lines = QString::fromLatin1(written).split("\r\n");
    QVERIFY2(lines.contains("GE 1"), written.constData());
    QVERIFY2(lines.contains("GN 0 0 0 0 13.0 0.005"), written.constData());
    QVERIFY2(lines.contains("LD 5 0 0 0 58000000.0"), written.constData());
    // A GW card has ten fields: the name, tag, segments, two end points of three coordinates each,
    // and the radius. Field 5 is the height of the first end. With a driven half side of 2.667 m
    // and the boom at 10 m, the top side is at 12.667 m.
    const QStringList top_side = lines.filter(QRegularExpression("^GW 1 ")).value(0).split(' ');
    // This must stay ahead of the use of field 5: with no matching card value(0) is an empty
    // string, whose split has one part, and the test stops here.
    QCOMPARE(top_side.size(), 10);
    QVERIFY2(qAbs(top_side[5].toDouble() - (10 + model.driven)) < 1e-9, qPrintable(top_side.join(' ')));

    // The whole deck is the one the solver was given: at the elevation the
    // command or the analysis read its gains at, when it found one.
    model.installation.ground = Ground::Average;
    model.installation.height = 10;
    model.installation.material = WireMaterial::Copper;
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    std::optional<double> elevation;
    if (at_takeoff) {
        // A missing key would read as 0, which is a possible elevation, so its presence is checked
        // first.
        QVERIFY2(json.contains("gain_elevation"), run.out.constData());
        elevation = json.value("gain_elevation").toDouble();
    }
    AnalysisOptions options = default_options(model.frequency);
    options.points = 5;
    // The sweep branch dereferences the elevation, so a sweep row in the table must have
    // at_takeoff set. The model branch takes the optional as it is, empty for the plain run.
    const QStringList cards =
        deck == "sweep" ? sweep_deck(model, options, *elevation) : model_export_cards(model, elevation);
    QCOMPARE(written, exchange_deck_bytes(exchange_deck(cards)));
}

void CliExchangeTest::touchstoneOfTheModelledSweep_data()
{
    QTest::addColumn<QString>("z0");
    QTest::newRow("50 ohms") << "50";
    QTest::newRow("75 ohms") << "75";
}

// Runs the sweep twice, in the test and through the program, and expects the same file. It then
// parses that file, so the writer and the reader are checked against each other as well.
void CliExchangeTest::touchstoneOfTheModelledSweep()
{
    QFETCH(QString, z0);
    const QuadDesign model = precalc_model();
    AnalysisOptions options = default_options(model.frequency);
    options.points = 21;
    options.z0 = z0.toDouble();
    // The file holds frequencies and impedances only, so the reference run leaves the pattern out.
    options.pattern = false;
    SolverSettings solver;
    solver.program = real_solver();
    const AnalysisOutcome core = run_analysis(model, options, solver);
    // The result is used below only if the analysis finished.
    QCOMPARE(core.state, AnalysisOutcome::State::Done);

    QTemporaryDir folder;
    const BatchRun run =
        run_batch({"--precalc", "--points", "21", "--z0", z0, "--touchstone", "model.s1p", "sweep"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    const QByteArray written = read_file(folder.filePath("model.s1p"));
    QCOMPARE(written, sweep_touchstone(core.result));
    // The option line must name the reference impedance of the row, 50 or 75. The line end in
    // front of it means that at least one line comes before.
    QVERIFY(written.contains("\r\n# MHz S RI R " + z0.toLatin1() + "\r\n"));
    // Read back: the same frequencies and impedances as the modelled sweep.
    const TouchstoneReading back = parse_touchstone(written);
    QCOMPARE(back.points.size(), 21);
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(back.points[i].frequency, core.result.sweep[i].frequency);
        // The impedance was turned into a reflection coefficient for the file and back again on
        // reading, so it returns with rounding. The limit is relative: for 60 ohms it is
        // 0.00000006 ohm.
        QVERIFY(std::abs(back.points[i].z - core.result.sweep[i].z) < 1e-9 * std::abs(core.result.sweep[i].z));
    }
}

// An option that does not fit the command is refused before any work: the exit code is 2 and the
// folder stays empty, without even the Touchstone file.
void CliExchangeTest::touchstoneIsAnOptionOfSweepOnly()
{
    QTemporaryDir folder;
    const BatchRun run = run_batch({"--precalc", "--touchstone", "x.s1p", "pattern"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 2);
    QVERIFY(run.err.startsWith("halvane: --touchstone is an option of sweep only.\n"));
    QCOMPARE(folder_entries(folder.path()), QStringList());
}

void CliExchangeTest::measuredFileGivesTheTrim()
{
    // The antenna as built: the Pre-calc model with its driven loop 1 % longer
    // (2.667 m x 1.01), "measured" as the modelled sweep of it.
    QTemporaryDir folder;
    // This run's file is the next run's measurement, so both must work in the same folder, and
    // this one must have succeeded first.
    const BatchRun built =
        run_batch({"--precalc", "--driven", "2.69367", "--touchstone", "built.s1p", "sweep"}, folder.path());
    QCOMPARE(built.exit_code, 0);
    // --driven is left out here: the model is the plain Pre-calc one, and the trim is the way from
    // the built loop to it.
    const BatchRun run = run_batch({"--precalc", "--measured", "built.s1p", "--json", "sweep"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    // nec2c: the longer loop resonates at 14.0015 MHz, the model at 14.1538
    // MHz; 1 % of each side (5.33 cm) less, less the 0.8 mm that brings the
    // model itself from 14.1538 to 14.15 MHz. Closer: a half side of 2.667508
    // m resonates at 14.14977 MHz and one of 2.6673975 m at 14.15061 (sweeps
    // of 14.14-14.16 MHz, 21 points), so 2.66748 m at 14.15 MHz, and each side
    // of the built loop (2.69367 m) is 5.24 cm too long.
    QVERIFY2(qAbs(json.value("measured_resonance").toDouble() - 14.0015) < 0.001, run.out.constData());
    QVERIFY(qAbs(json.value("model_resonance").toDouble() - 14.1538) < 0.001);
    // A negative trim means shorter. The dimensions are half sides, so a side changes by twice the
    // difference: 2 x (2.66748 - 2.69367) = -0.0524 m, within the 1 mm allowed around -0.0525.
    QVERIFY(qAbs(json.value("trim_driven_side").toDouble() - (-0.0525)) < 0.001);
    QVERIFY2(json.value("trim").toString().contains("shorten each side of the driven loop by 5.2 cm"),
             run.out.constData());

    // The same measurement as text in feet and inches. The whole loop is rounded from its own
    // length and not from the rounded side: 4 x 2.06 is 8.25 inches, so 8 1/4″ and not 8″.
    const BatchRun text =
        run_batch({"--precalc", "--measured", "built.s1p", "--units", "feet-inches", "sweep"}, folder.path());
    QCOMPARE(text.exit_code, 0);
    // The text rounds to three decimals: 14.0015 becomes 14.002 and 14.1538 becomes 14.154.
    QVERIFY2(text.out.contains("\nZero reactance: measured 14.002 MHz; model 14.154 MHz\n"), text.out.constData());
    // 5.24 cm is 2.06 inches: nearer 2″ than 2 1/8″.
    QVERIFY(text.out.contains("shorten each side of the driven loop by 2″ (the whole loop by 8 1/4″)."));
}

void CliExchangeTest::measuredFileThatCannotBeRead()
{
    QTemporaryDir folder;
    QFile file(folder.filePath("v2.s1p"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Version] 2.0\n# MHz S RI R 50\n");
    // Closing writes the buffered text to disk; the program started next has to find the whole
    // file.
    file.close();
    const BatchRun run = run_batch({"--precalc", "--measured", "v2.s1p", "sweep"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QString("The file %1 could not be read. Line 1: \"[Version]\" is a Touchstone "
                     "2 keyword; only Touchstone 1 files can be read.\n")
                 .arg(folder.filePath("v2.s1p")));
    // Unlike an export that fails after the command has run, a measurement that cannot be read
    // stops the command before it prints anything.
    QCOMPARE(run.out, QByteArray());
}

// The test creates no m.s1p for these rows: what is wrong lies in the options, not in the file.
void CliExchangeTest::badMeasurementOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("with csv") << QStringList{"--measured", "m.s1p", "--csv", "sweep"}
                              << "--measured cannot be used with --csv: the sweep's CSV has no place for the "
                                 "measurement. Use --json or the text output.";
    QTest::newRow("with pattern") << QStringList{"--measured", "m.s1p", "pattern"}
                                  << "--measured is an option of sweep only.";
    QTest::newRow("units") << QStringList{"--units", "yards", "sweep"}
                           << "The value \"yards\" of --units is not metres or feet-inches.";
}

void CliExchangeTest::badMeasurementOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    check_refused_as_bad_options(args, message);
}

// Makes a main() without a GUI; the generated .moc follows because the test class is declared in
// this source file.
QTEST_GUILESS_MAIN(CliExchangeTest)
#include "test_cli_exchange.moc"
