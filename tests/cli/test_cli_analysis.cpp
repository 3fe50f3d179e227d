// The sweep and pattern commands against the same analysis run through the
// core, with nec2c: the core's result in every form (CSV, plain text, JSON).
#include "cli_testing.h"
#include "model/design_boxes.h"

#include "analysis/analysis_csv.h"
#include "analysis/analysis_engine.h"
#include "analysis/analysis_input.h"
#include "analysis/analysis_text.h"
#include "base/number_forms.h"
#include "commands/basic_commands.h"
#include "verify_close.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

namespace {

// The analysis of the Pre-calc model through the core, its settings typed
// into the analysis window's fields (which start with the defaults' text).
AnalysisResult core_analysis(const QString& command, const QStringList& settings)
{
    // The session supplies the boxes from which the model is built, so the expected result comes
    // from this process and not from the program under test.
    TestSession core;
    pre_calc_quad(core.session);
    const QuadDesign model = design_from_boxes(core.session.boxes);
    AnalysisOptions options = default_options(model.frequency);
    // The command's name switches on one of the two analyses; the result then holds what the
    // matching test reads, the sweep points or the two cuts.
    options.sweep = command == "sweep";
    options.pattern = command == "pattern";
    AnalysisTexts texts{general_text(options.start), general_text(options.stop), QString::number(options.points),
                        general_text(options.z0), general_text(options.zq)};
    // The settings are option and value pairs, as on the command line: "--start", "14" replaces
    // the start's text and the next round begins at "--stop". An option without a value at the end
    // is passed over, and a name not listed here lands in zq, so a new option needs its own
    // branch.
    for (qsizetype i = 0; i + 1 < settings.size(); i += 2) {
        QString* field = settings[i] == "--start" ? &texts.start
            : settings[i] == "--stop"             ? &texts.stop
            : settings[i] == "--points"           ? &texts.points
            : settings[i] == "--z0"               ? &texts.z0
                                                  : &texts.zq;
        *field = settings[i + 1];
    }
    // A non-empty answer means the texts were refused; the caller then gets a default
    // AnalysisResult and no analysis is run.
    if (!read_analysis_input(texts, model, options).isEmpty())
        return {};
    return run_analysis(model, options).result;
}

} // namespace

// Each test runs the built program on the Pre-calc model and compares its output with
// core_analysis for the same command and settings. CSV and plain text are driven by a table of
// settings, JSON by the defaults alone.
class CliAnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void analysisGivesTheCoreResult_data();
    void analysisGivesTheCoreResult();
    void analysisAsJson();
};

void CliAnalysisTest::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the other tests, so a missing solver is
    // reported once with its reason.
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void CliAnalysisTest::analysisGivesTheCoreResult_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("rows");
    QTest::newRow("sweep") << "sweep" << QStringList() << 41;
    // Four points from 14 to 14.3, with both impedances changed as well, so that every option
    // core_analysis knows is used in one row.
    QTest::newRow("sweep with settings") << "sweep" << QStringList{"--start", "14",   "--stop", "14.3", "--points",
                                                                   "4",       "--z0", "75",     "--zq", "50"}
                                         << 4;
    // A pattern has two cuts, azimuth and vertical, of 361 rows each: 722 rows in all.
    QTest::newRow("pattern") << "pattern" << QStringList() << 2 * 361;
    QTest::newRow("pattern at 75 ohms") << "pattern" << QStringList{"--z0", "75"} << 2 * 361;
}

void CliAnalysisTest::analysisGivesTheCoreResult()
{
    QFETCH(QString, command);
    QFETCH(QStringList, settings);
    QFETCH(int, rows);
    const AnalysisResult core = core_analysis(command, settings);
    const QByteArray core_csv = command == "sweep" ? sweep_csv(core) : pattern_csv(core);
    // Each row ends with a newline, the last one too, so 41 points give 42. Checking the core's
    // own text first keeps two equally short outputs from passing as equal below.
    QCOMPARE(core_csv.count('\n'), rows + 1); // the header row, then one row per frequency or direction

    QTemporaryDir work;
    const BatchRun csv = run_batch(QStringList{"--precalc", "--csv", command} + settings, work.path());
    QVERIFY(csv.finished);
    QCOMPARE(csv.exit_code, 0);
    QCOMPARE(csv.err, QByteArray());
    // Compared byte for byte, so number format, column order and line ends must agree as well as
    // the values.
    QCOMPARE(csv.out, core_csv);

    // Plain text ends with the figures the analysis window writes under its plots.
    const BatchRun text = run_batch(QStringList{"--precalc", command} + settings, work.path());
    QCOMPARE(text.exit_code, 0);
    const QString printed = QString::fromUtf8(text.out);
    QVERIFY2(printed.endsWith(figure_lines(core).join('\n') + '\n'), qPrintable(printed));
    // Without this check an empty list would let the one above pass on any output that ends with a
    // newline.
    QVERIFY(!figure_lines(core).isEmpty());

    // The analysis works in a folder of its own: the working folder stays empty.
    QCOMPARE(folder_entries(work.path()), QStringList());
}

// Checks the JSON of both commands against the core, and the sweep's JSON against its CSV, so that
// a key or heading renamed on one side only is caught.
void CliAnalysisTest::analysisAsJson()
{
    QTemporaryDir work;
    const AnalysisResult core_sweep = core_analysis("sweep", {});
    const BatchRun sweep = run_batch({"--precalc", "--json", "sweep"}, work.path());
    QCOMPARE(sweep.exit_code, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(sweep.out, &error).object();
    // Text that does not parse yields an empty object, whose numbers all read as 0; the parse
    // error is checked before any value is used.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value("command").toString(), QString("sweep"));
    QCOMPARE(object.value("model").toObject().value("driven").toDouble(), 2.667);
    const QJsonArray points = object.value("points").toArray();
    // The sizes must agree before the loop, which indexes the core's sweep by the JSON's count.
    QCOMPARE(points.size(), core_sweep.sweep.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QJsonObject p = points[i].toObject();
        // QCOMPARE on doubles allows a relative difference of about 1e-12, so the JSON has to
        // carry nearly the full precision of the core's numbers.
        QCOMPARE(p.value("frequency").toDouble(), core_sweep.sweep[i].frequency);
        QCOMPARE(p.value("resistance").toDouble(), core_sweep.sweep[i].z.real());
        QCOMPARE(p.value("swr_z0").toDouble(), core_sweep.sweep[i].swr);
    }
    // One schema: each CSV column is the JSON key before its unit, with the same number (to the CSV's 12 digits).
    const QList<std::pair<QByteArray, QString>> columns = {
        {"frequency_MHz", "frequency"}, {"resistance_ohm", "resistance"},         {"reactance_ohm", "reactance"},
        {"swr_z0", "swr_z0"},           {"swr_quarter_wave", "swr_quarter_wave"}, {"forward_gain_dBi", "forward_gain"},
        {"back_gain_dBi", "back_gain"}, {"front_to_back_dB", "front_to_back"}};
    const QList<QByteArray> csv = sweep_csv(core_sweep).split('\n');
    const QList<QByteArray> headings = csv.first().split(',');
    // Equal counts make it valid to index headings by columns, and make a column added to the CSV
    // fail here until it is listed above.
    QCOMPARE(headings.size(), columns.size());
    for (qsizetype j = 0; j < columns.size(); ++j)
        QCOMPARE(headings[j], columns[j].first);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QList<QByteArray> cells = csv[i + 1].split(',');
        for (qsizetype j = 0; j < columns.size(); ++j) {
            const double json = points[i].toObject().value(columns[j].second).toDouble();
            // Rounding to 12 significant digits moves a value by at most 5e-12 of itself, so 1e-11
            // leaves a factor of two. At 14.175 the allowance is about 1.4e-10.
            VERIFY_CLOSE(cells[j].toDouble(), json, 1e-11 * std::fabs(json));
        }
    }
    QCOMPARE(object.value("front_to_back_band").toObject().value("found").toBool(), core_sweep.fb_band.found);
    QCOMPARE(object.value("front_to_back_band").toObject().value("low").toDouble(), core_sweep.fb_band.low);

    const AnalysisResult core_pattern = core_analysis("pattern", {});
    const BatchRun pattern = run_batch({"--precalc", "--json", "pattern"}, work.path());
    QCOMPARE(pattern.exit_code, 0);
    const QJsonObject cuts = QJsonDocument::fromJson(pattern.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(cuts.value("design").toObject().value("forward_gain").toDouble(), core_pattern.design.forward_gain);
    const QJsonObject azimuth = cuts.value("azimuth").toObject();
    // The cuts are compared by row count and by single figures, not row by row; the values of the
    // rows are covered by the CSV comparison in the other test.
    QCOMPARE(azimuth.value("rows").toArray().size(), core_pattern.azimuth.rows.size());
    QCOMPARE(azimuth.value("figures").toObject().value("front_to_rear").toDouble(),
             core_pattern.azimuth.figures.front_to_rear);
    QCOMPARE(cuts.value("vertical").toObject().value("rows").toArray().size(), core_pattern.vertical.rows.size());
}

QTEST_GUILESS_MAIN(CliAnalysisTest)
#include "test_cli_analysis.moc"
