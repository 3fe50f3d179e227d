// sweep and pattern of an opened antenna of several bands: the whole antenna
// fed at the band --band names (the first by default), on the real nec2c;
// --band naming no band, or given to another command, is refused.
#include "antenna_testing.h"
#include "base/number_forms.h"
#include "cli_testing.h"
#include "files/antenna_file.h"
#include "nec/report_parser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// A failed QVERIFY returns from this helper only, so the caller carries on and the missing file
// shows up later, when a run tries to open it.
void write_antenna(const QString& path, const Antenna& antenna)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const QString& line : antenna_file_lines(antenna))
        file.write(line.toLatin1() + "\r\n");
}

// Output that is not a JSON object gives an empty one: numbers then read as 0 and arrays as empty,
// which the callers' comparisons are left to catch.
QJsonObject json_of(const BatchRun& run)
{
    return QJsonDocument::fromJson(run.out).object();
}

} // namespace

// The tests share two antenna files made once in initTestCase, and each starts the program on one
// of them. The expected figures are mostly written out in the tables; the last test also gives the
// exported deck to nec2c itself.
class CliAnalysisBandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sweepFeedsTheBandNamed_data();
    void sweepFeedsTheBandNamed();
    void patternFeedsTheBandNamed();
    void otherBandsAreSeenByTheFedBand();
    void bandRefused_data();
    void bandRefused();
    void exportWritesTheWholeAntennaForOtherPrograms_data();
    void exportWritesTheWholeAntennaForOtherPrograms();

private:
    // Holds both antenna files and is the working folder of most runs. It lives as long as the
    // test object, so the two paths below stay valid for every test.
    QTemporaryDir work;
    QString nested;
    QString single;
};

void CliAnalysisBandsTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QVERIFY(work.isValid());
    nested = work.filePath("nested.nec");
    write_antenna(nested, two_bands());
    // Dropping the first band, 14.175 MHz, leaves an antenna with the 21.225 MHz loops only, the
    // same loops that the nested file has beside the others.
    Antenna alone = two_bands();
    alone.bands.removeFirst();
    single = work.filePath("single.nec");
    write_antenna(single, alone);
}

void CliAnalysisBandsTest::sweepFeedsTheBandNamed_data()
{
    QTest::addColumn<QStringList>("band");
    QTest::addColumn<double>("fed");
    // With no --band the first band in the file is fed, so this row and the explicit 14.175 row
    // must give the same figures.
    QTest::newRow("the first by default") << QStringList() << 14.175;
    QTest::newRow("--band 21.225") << QStringList{"--band", "21.225"} << 21.225;
    QTest::newRow("--band 14.175") << QStringList{"--band", "14.175"} << 14.175;
}

// Runs the sweep twice, as JSON for the numbers and as plain text for the opening lines, and
// checks that both name the band fed.
void CliAnalysisBandsTest::sweepFeedsTheBandNamed()
{
    QFETCH(QStringList, band);
    QFETCH(double, fed);
    const BatchRun run =
        run_batch(QStringList{"--open", nested, "--json", "--points", "5", "sweep"} + band, work.path());
    QVERIFY2(run.finished && run.exit_code == 0, run.err.constData());
    const QJsonObject object = json_of(run);
    QCOMPARE(object["band_fed"].toDouble(), fed);
    QCOMPARE(object["bands"].toArray().size(), 2);
    // Two bands of two loops each: the band that is not fed stays in the model.
    QCOMPARE(object["loops"].toInt(), 4);
    const QJsonArray points = object["points"].toArray();
    QCOMPARE(points.size(), 5);
    // The default sweep reaches 2.5 % to each side of the band fed. For 14.175 that is 13.820625
    // to 14.529375 MHz; both ends are rounded to six decimals, as the program's frequencies are
    // expected to be.
    QCOMPARE(points.first().toObject()["frequency"].toDouble(), std::round(fed * 0.975 * 1e6) / 1e6);
    QCOMPARE(points.last().toObject()["frequency"].toDouble(), std::round(fed * 1.025 * 1e6) / 1e6);

    const BatchRun text = run_batch(QStringList{"--open", nested, "--points", "5", "sweep"} + band, work.path());
    QVERIFY2(text.exit_code == 0, text.err.constData());
    const QString expected = QStringLiteral("Sweep\nAntenna: 2 bands at 14.175 and 21.225 MHz, 4 loops, fed at the %1 "
                                            "MHz band, the other bands' driven loops terminated in 50 Ω\n")
                                 .arg(general_text(fed));
    // Only the beginning is compared, since the sweep's results follow the description of the
    // antenna.
    QVERIFY2(QString::fromUtf8(text.out).startsWith(expected), text.out.constData());
}

void CliAnalysisBandsTest::patternFeedsTheBandNamed()
{
    const BatchRun run = run_batch({"--open", nested, "--json", "pattern", "--band", "21.225"}, work.path());
    QVERIFY2(run.finished && run.exit_code == 0, run.err.constData());
    const QJsonObject object = json_of(run);
    QCOMPARE(object["band_fed"].toDouble(), 21.225);
    // The model shown must be that of the band fed, not of the file's first band, which would give
    // 14.175.
    QCOMPARE(object["model"].toObject()["frequency"].toDouble(), 21.225);
    QVERIFY(!object["azimuth"].toObject()["rows"].toArray().isEmpty());
}

void CliAnalysisBandsTest::otherBandsAreSeenByTheFedBand()
{
    // The 15 m band's impedance with the 20 m loops beside it is not that of
    // the 15 m loops alone (a file of that one band, as the two-element model).
    const QStringList sweep{"--json", "--start", "21.225", "--stop", "21.3", "--points", "2", "sweep"};
    const BatchRun both = run_batch(QStringList{"--open", nested, "--band", "21.225"} + sweep, work.path());
    const BatchRun alone = run_batch(QStringList{"--open", single} + sweep, work.path());
    QVERIFY2(both.exit_code == 0 && alone.exit_code == 0, both.err + alone.err);
    // A file of one band is reported in the form of the two-element model, which has no list of
    // bands.
    QVERIFY(!json_of(alone).contains("bands"));
    const QJsonObject a = json_of(both)["points"].toArray().first().toObject();
    const QJsonObject b = json_of(alone)["points"].toArray().first().toObject();
    // Impedance changes with frequency, so the two points can be compared only if both are at
    // 21.225 MHz.
    QCOMPARE(a["frequency"].toDouble(), 21.225);
    QCOMPARE(b["frequency"].toDouble(), 21.225);
    // The distance between the two impedances in the complex plane, in ohms: 3 ohms apart in
    // resistance and 4 in reactance would give 5. The test asks for more than 0.5, so that a
    // difference in the last digits does not count as an effect of the other loops.
    const double apart = std::hypot(a["resistance"].toDouble() - b["resistance"].toDouble(),
                                    a["reactance"].toDouble() - b["reactance"].toDouble());
    QVERIFY2(apart > 0.5, qPrintable(QString::number(apart)));
}

// Rows without --open are run on the nested file. The first row can use the path in single because
// initTestCase runs before the data functions.
void CliAnalysisBandsTest::bandRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("not the two-element model's")
        << QStringList{"--open", single, "--band", "14.175", "sweep"} << 2
        << "The antenna has no band at 14.175 MHz; its band is at 21.225 MHz.\n";
    // The antenna of two bands is the reason expected here; m.s1p is not created by this test.
    QTest::newRow("a measurement") << QStringList{"--measured", "m.s1p", "sweep"} << 2
                                   << "--measured is for an antenna of two loops: its trim lengthens or shortens the "
                                      "driven loop of the two-element model.\n";
    QTest::newRow("no such band") << QStringList{"--band", "28.5", "sweep"} << 2
                                  << "The antenna has no band at 28.5 MHz; its bands are at 14.175 and 21.225 MHz.\n";
    // An empty sentence means the wording is left open: the test then asks only that the error
    // mentions --band.
    QTest::newRow("not a number") << QStringList{"--band", "x", "pattern"} << 2 << "";
    QTest::newRow("another command") << QStringList{"--band", "14.175", "run"} << 2
                                     << "--band is an option of sweep and pattern only.\n";
    QTest::newRow("the sheet") << QStringList{"--band", "14.175", "sheet"} << 2
                               << "--band is an option of sweep and pattern only.\n";
}

void CliAnalysisBandsTest::bandRefused()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, sentence);
    // The nested file is put in front unless the row opens a file of its own.
    const BatchRun run =
        run_batch((args.contains("--open") ? QStringList() : QStringList{"--open", nested}) + args, work.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, status);
    // A refusal must leave standard output empty, so that a program reading the results never gets
    // part of one.
    QVERIFY(run.out.isEmpty());
    if (!sentence.isEmpty())
        QVERIFY2(QString::fromUtf8(run.err).contains(sentence), run.err.constData());
    else
        QVERIFY2(run.err.contains("--band"), run.err.constData());
}

void CliAnalysisBandsTest::exportWritesTheWholeAntennaForOtherPrograms_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QList<double>>("frequencies");
    // The sweep's frequencies of the band fed; a command's deck at the boxes' band.
    QTest::newRow("sweep --band 21.225") << QStringList{"--points", "3", "--band", "21.225", "sweep"}
                                         << QList<double>{20.694375, 21.225, 21.755625};
    QTest::newRow("run") << QStringList{"run"} << QList<double>{14.175};
}

// Exports the deck, counts its cards, has nec2c solve it separately, and compares the resulting
// impedances with those the sweep printed.
void CliAnalysisBandsTest::exportWritesTheWholeAntennaForOtherPrograms()
{
    QFETCH(QStringList, command);
    QFETCH(QList<double>, frequencies);
    // A folder for each row, so that whole.nec and whole.out cannot be left over from the row
    // before.
    QTemporaryDir folder;
    const BatchRun run =
        run_batch(QStringList{"--open", nested, "--json", "--export", "whole.nec"} + command, folder.path());
    QVERIFY2(run.finished && run.exit_code == 0, run.err.constData());
    const QByteArray written = read_file(folder.filePath("whole.nec"));
    const QStringList lines = QString::fromLatin1(written).split("\r\n");
    QCOMPARE(lines.filter(QRegularExpression("^GW ")).size(), 16); // four loops of four wires
    // Just one feed: the other band's driven loop is in the deck but has a load in place of a
    // source.
    QCOMPARE(lines.filter(QRegularExpression("^EX ")).size(), 1);
    QCOMPARE(lines.filter(QRegularExpression("^LD 4 ")).size(), 1); // the other driven loop's 50 ohms

    // The real nec2c reads it: the feed impedance at every frequency.
    QProcess nec;
    nec.setWorkingDirectory(folder.path());
    nec.start(real_solver(), {"-i", "whole.nec", "-o", "whole.out"});
    QVERIFY(nec.waitForFinished(30000));
    QCOMPARE(nec.exitCode(), 0);
    const QList<FrequencyBlock> report = parse_report(read_file(folder.filePath("whole.out")));
    // One block for each frequency expected: three for the sweep of 21.225 MHz, with ends at 0.975
    // and 1.025 times that, and one for run. The loop below relies on the equal sizes.
    QCOMPARE(report.size(), frequencies.size());
    for (int i = 0; i < report.size(); ++i) {
        // For example, 20.694375 is printed as 20.694, which is 0.000375 away and within the 0.001
        // allowed.
        QVERIFY(qAbs(report[i].frequency - frequencies[i]) < 1e-3); // the report prints 5 digits
        QVERIFY(report[i].has_feed && std::isfinite(report[i].resistance) && report[i].resistance > 0);
    }
    // The sweep's own figures are those of the deck written.
    const QJsonArray points = json_of(run)["points"].toArray();
    // Where the JSON has no points array this loop does nothing, and the checks on the report
    // above are the whole test for that row.
    for (int i = 0; i < points.size(); ++i) {
        QVERIFY(qAbs(points[i].toObject()["resistance"].toDouble() - report[i].resistance) < 0.01);
        QVERIFY(qAbs(points[i].toObject()["reactance"].toDouble() - report[i].reactance) < 0.01);
    }
}

QTEST_GUILESS_MAIN(CliAnalysisBandsTest)
#include "test_cli_analysis_bands.moc"
