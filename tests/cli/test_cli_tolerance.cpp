// halvane --batch tolerance: its options, and small studies on the real
// nec2c (the study's parts are tested in tests/tolerance).
#include "cli_testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Design for Band's 20 m design.
const QStringList kDesign{"--frequency", "14.175", "--driven", "2.643", "--second", "2.835", "--spacing", "3.894"};

// Output that does not parse becomes an empty object, which callers can tell from a study by
// isEmpty or by its missing keys.
QJsonObject json_of(const BatchRun& run)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
    return error.error == QJsonParseError::NoError ? object : QJsonObject();
}

} // namespace

// The option tests expect a refusal with an exact sentence. The studies draw only 2 to 8 builds
// each, so their percentiles are compared with one another, not with fixed figures.
class CliToleranceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void badOptionsExitWithUsage_data();
    void badOptionsExitWithUsage();
    void jsonOfASmallStudy();
    void theSeedDecidesTheOutput();
    void textAndCsvSayTheSameStudy();
    void aFrequencyInNoBandNeedsItsEdges();
};

void CliToleranceTest::initTestCase()
{
    // QFAIL in initTestCase keeps the remaining tests from running, so a missing solver shows as
    // one failure.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
}

void CliToleranceTest::badOptionsExitWithUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Zero lies just below the accepted range, so this row checks its lower end.
    QTest::newRow("samples zero") << QStringList{"tolerance", "--samples", "0"}
                                  << "The value \"0\" of --samples is not a whole number from 1 to 100000.";
    // The upper limit in the message is 2^32 - 1, the largest unsigned 32-bit number.
    QTest::newRow("seed not whole") << QStringList{"tolerance", "--seed", "1.5"}
                                    << "The value \"1.5\" of --seed is not a whole number from 0 to 4294967295.";
    QTest::newRow("negative side") << QStringList{"tolerance", "--side-mm", "-2"}
                                   << "The value \"-2\" of --side-mm is negative: it is how far off a builder may be, "
                                      "either way.";
    // The option's name already carries the unit, so a value with a unit of its own is refused,
    // not converted or cut to 2.
    QTest::newRow("position not a number")
        << QStringList{"tolerance", "--position-mm", "2cm"} << "The value \"2cm\" of --position-mm is not a number.";
    QTest::newRow("distribution word") << QStringList{"tolerance", "--distribution", "gaussian"}
                                       << "--distribution is uniform or normal, not \"gaussian\".";
    // One edge alone is refused rather than completed from the amateur band, although 14 is the
    // lower edge of the band that holds a 14.175 MHz design.
    QTest::newRow("one edge") << QStringList{"tolerance", "--low", "14"}
                              << "tolerance takes both of the band's edges, --low and --high, or neither (the "
                                 "amateur band holding the design frequency).";
    QTest::newRow("a search's option") << QStringList{"tolerance", "--goal", "gain"}
                                       << "--goal is an option of design-band only.";
    QTest::newRow("save") << QStringList{"tolerance", "--save", "x.nec"}
                          << "--save cannot be used with tolerance: it prints a study and changes no box.";
    // This row and the next check the other direction: the study's own options given to commands
    // that do not take them.
    QTest::newRow("a study's option elsewhere")
        << QStringList{"fb-ref-all", "--seed", "3"} << "--seed is an option of tolerance only.";
    QTest::newRow("for bands") << QStringList{"bands", "14.2", "--samples", "3"}
                               << "--samples is an option of tolerance only.";
}

void CliToleranceTest::badOptionsExitWithUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    check_refused_as_bad_options(args, message);
}

void CliToleranceTest::jsonOfASmallStudy()
{
    QTemporaryDir work;
    // The error sizes, seed, distribution and band edges are left out on purpose of the
    // comparisons below, which check the defaults.
    const BatchRun run = run_batch(kDesign + QStringList{"tolerance", "--samples", "8", "--json"}, work.path());
    QCOMPARE(run.exit_code, 0);
    const QJsonObject o = json_of(run);
    QVERIFY2(!o.isEmpty(), run.out.constData());
    // The band holding 14.175 MHz, at its edges and centre, on the default quarter-wave section.
    QCOMPARE(o.value("low").toDouble(), 14.0);
    QCOMPARE(o.value("high").toDouble(), 14.35);
    // Three points are the two edges and the centre, (14.0 + 14.35) / 2 = 14.175 MHz, here the
    // design frequency itself.
    QCOMPARE(o.value("points").toInt(), 3);
    QCOMPARE(o.value("feed").toObject().value("kind").toString(), QString("qw"));
    QCOMPARE(o.value("samples").toInt(), 8);
    QCOMPARE(o.value("side_mm").toDouble(), 5.0);
    QCOMPARE(o.value("position_mm").toDouble(), 20.0);
    // The design's own worst F/B is 16.95 dB (as Design for Band found it); the target 3 dB below.
    QCOMPARE(o.value("design").toObject().value("lowest_fb_db").toDouble(), 16.95);
    QCOMPARE(o.value("target_fb_db").toDouble(), 13.95);
    // Two loops: two sides, two positions and the radius, for each of the seven figures.
    const QJsonArray rows = o.value("sensitivities").toArray();
    QCOMPARE(rows.size(), 5 * 7);
    // Gathers each dimension's name once and sorts them, so the check does not depend on the order
    // of the rows. Together with the count of 35 it shows which five dimensions were varied.
    QStringList dimensions;
    for (const QJsonValue& row : rows)
        if (!dimensions.contains(row.toObject().value("dimension").toString()))
            dimensions << row.toObject().value("dimension").toString();
    dimensions.sort();
    QCOMPARE(dimensions,
             (QStringList{"position:driven", "position:reflector", "radius", "side:driven", "side:reflector"}));
    QCOMPARE(rows.first().toObject().value("figure").toString(), QString("lowest_fb_db"));
    const QJsonObject fb = o.value("percentiles").toObject().value("lowest_fb_db").toObject();
    // The percentiles depend on the random builds, so only their order is checked.
    QVERIFY(fb.value("p5").toDouble() <= fb.value("median").toDouble());
    QVERIFY(fb.value("median").toDouble() <= fb.value("p95").toDouble());
    // Cut within 5 mm and placed within 2 cm, every build keeps 13.95 dB and SWR 2.
    QCOMPARE(o.value("share_within_limits").toDouble(), 1.0);
    // The study has just found every build within the limits at 5 mm, so the tolerance it advises
    // must not be tighter than that.
    QVERIFY(o.value("tolerance_mm").toDouble() >= 5);
    QCOMPARE(o.value("tolerance_kind").toString(), QString("found"));
    // Only the start of the sentence is fixed, as the number after it comes from the study.
    QVERIFY(o.value("answer").toString().startsWith("Cut every loop's side within ±"));
}

void CliToleranceTest::theSeedDecidesTheOutput()
{
    QTemporaryDir work;
    // Errors of 20 mm, four times the default of 5 mm, spread the builds further, so that
    // different seeds give clearly different percentiles.
    const QStringList args = kDesign + QStringList{"tolerance", "--samples", "6", "--side-mm", "20", "--json"};
    const BatchRun a = run_batch(args + QStringList{"--seed", "11"}, work.path());
    const BatchRun b = run_batch(args + QStringList{"--seed", "11"}, work.path());
    const BatchRun c = run_batch(args + QStringList{"--seed", "12"}, work.path());
    QCOMPARE(a.exit_code, 0);
    // Compared byte for byte: the same seed must repeat the whole output, so nothing that varies
    // between runs, such as a time, may be printed.
    QCOMPARE(b.out, a.out);
    QCOMPARE(c.exit_code, 0);
    // This has to hold before the next line means anything: two missing values would compare equal
    // there, but they fail here.
    QVERIFY(json_of(c).value("percentiles") != json_of(a).value("percentiles"));
    QCOMPARE(json_of(c).value("sensitivities"), json_of(a).value("sensitivities")); // no random builds in them
}

void CliToleranceTest::textAndCsvSayTheSameStudy()
{
    QTemporaryDir work;
    // No seed is given, so the three runs below all use the default, 1, and draw the same builds.
    // Without that their figures could not be compared.
    const QStringList args = kDesign + QStringList{"tolerance", "--samples", "4", "--distribution", "normal"};
    const BatchRun text = run_batch(args, work.path());
    const BatchRun csv = run_batch(args + QStringList{"--csv"}, work.path());
    const QJsonObject json = json_of(run_batch(args + QStringList{"--json"}, work.path()));
    QCOMPARE(text.exit_code, 0);
    QCOMPARE(csv.exit_code, 0);
    const QString report = QString::fromUtf8(text.out);
    QVERIFY2(report.startsWith("Tolerance of the 14.175 MHz design over 14.000-14.350 MHz (3 points), 4 builds, "
                               "seed 1\nErrors: sides within ±5 mm, boom positions within ±20 mm (normal)\n"),
             qPrintable(report));
    QVERIFY2(report.contains("\nlowest F/B    16.95 dB"), qPrintable(report));
    // The report must close with the very sentence that the JSON gives as its answer.
    QVERIFY2(report.trimmed().endsWith(json.value("answer").toString()), qPrintable(report));

    // Trimming drops the final line break, which would otherwise leave an empty last line in place
    // of the tolerance.
    const QStringList lines = QString::fromUtf8(csv.out).trimmed().split('\n');
    QCOMPARE(lines.first(), QString("section,dimension,figure,value"));
    // A design figure belongs to no dimension, so that column stays empty and two commas follow
    // each other.
    QVERIFY(lines.contains("design,,lowest_fb_db,16.95"));
    // Dimension and figure are both empty here, hence three commas. The 15 significant digits
    // matter: QString::number gives six by default and could round the value away from the one in
    // the CSV.
    QCOMPARE(lines.last(), "tolerance_mm,,," + QString::number(json.value("tolerance_mm").toDouble(), 'g', 15));
}

void CliToleranceTest::aFrequencyInNoBandNeedsItsEdges()
{
    QTemporaryDir work;
    // 13.5 MHz lies below the 20 m band, which starts at 14.0, so there is no band to take the
    // edges from. The exit code is 2, and the message names the two options to add.
    const BatchRun run = run_batch({"--frequency", "13.5", "--precalc", "tolerance"}, work.path());
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(QString::fromUtf8(run.err),
             QString("No amateur band holds the design frequency 13.5 MHz: give the band's edges with --low and "
                     "--high.\n"));
    // The same design goes through once both edges are given, here 0.1 MHz either side of 13.5,
    // which shows that the frequency itself was not what was refused.
    const BatchRun given = run_batch({"--frequency", "13.5", "--precalc", "tolerance", "--low", "13.4", "--high",
                                      "13.6", "--samples", "2", "--json"},
                                     work.path());
    QCOMPARE(given.exit_code, 0);
    // The edge must come back as given, not replaced by that of a nearby amateur band.
    QCOMPARE(json_of(given).value("low").toDouble(), 13.4);
}

// No GUI application is needed: the checks read only the program's output and exit codes.
QTEST_GUILESS_MAIN(CliToleranceTest)
#include "test_cli_tolerance.moc"
