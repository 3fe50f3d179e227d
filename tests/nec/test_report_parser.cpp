/*
 * Feeds solver reports to parse_report, report_number and split_structures and compares what comes
 * out with figures known beforehand. The reports come from three sources: stored fixtures, nec2c
 * started during the test, and short texts assembled here for cases such as NaN fields or a cut
 * file. Each report becomes a list of frequency blocks holding a feed impedance and pattern
 * tables, and the gains are then looked up by direction through gain_at. A report of several
 * structures is first split into parts, and each part is parsed by itself. Counts are checked
 * before elements are indexed, because a failed QCOMPARE leaves the test function at that point.
 */
#include "nec/report_parser.h"
#include "test_support.h"

#include <QtTest>
#include <cmath>

namespace {

// The angles are compared exactly, which works because the tests ask for whole degrees and the
// reports print these as 90.00 or 180.00, which convert without rounding. With duplicate
// directions the first row wins. The pointer leads into the caller's table, so it must not outlive
// that table.
const PatternRow* row_at(const QList<PatternRow>& table, double theta, double phi)
{
    for (const PatternRow& row : table)
        if (row.theta == theta && row.phi == phi)
            return &row;
    return nullptr;
}

// A missing direction gives NaN instead of a null dereference. Compared with a finite expected
// gain, NaN fails the check, so a lost row shows up as a test failure and not as a crash.
double gain_at(const QList<PatternRow>& table, double theta, double phi)
{
    const PatternRow* row = row_at(table, theta, phi);
    return row ? row->gain : std::nan("");
}

double lowest_gain(const QList<PatternRow>& table)
{
    // Starting at infinity lets the first finite gain replace it; an empty table therefore returns
    // infinity. A NaN gain is passed over, since std::min keeps its first argument when the
    // comparison is false.
    double lowest = HUGE_VAL;
    for (const PatternRow& row : table)
        lowest = std::min(lowest, row.gain);
    return lowest;
}

// The caller must have checked that real_solver() is not empty, and it owns the directory, which
// has to live until the report is read. Use a fresh directory per call: QFile::copy does not
// overwrite, so a second deck would leave the first deck.txt in place and the solver would run
// that one again.
QByteArray run_nec2c(const QString& deck_fixture, const QTemporaryDir& dir)
{
    QFile::copy(fixture_path(deck_fixture), dir.filePath("deck.txt"));
    QProcess nec;
    // Both file names given to the solver are relative, so they resolve inside the temporary
    // directory.
    nec.setWorkingDirectory(dir.path());
    nec.start(real_solver(), {"-i", "deck.txt", "-o", "report.txt"});
    // A solver that does not start or does not finish within 10 seconds yields an empty report,
    // which the callers' counts of blocks or parts are there to catch.
    if (!nec.waitForFinished(10000))
        return {};
    return read_file(dir.filePath("report.txt"));
}

// A report in nec2c's layout with one frequency, the feed row's impedance
// fields and the two boom rows' total gains given as text.
QByteArray small_report(const QByteArray& resistance, const QByteArray& reactance, const QByteArray& gain0,
                        const QByteArray& gain180)
{
    // In the feed row the two given texts land in the seventh and eighth fields, after tag,
    // segment, voltage and current. Padding keeps the columns at their width for short texts such
    // as "nan", and rightJustified does not cut longer ones. Each gain is written in two
    // neighbouring columns, so a row reads for example 90.00, 0.00, -182.38, 2.50, 2.50.
    QByteArray r = "                                FREQUENCY : 1.4150E+01 MHz\n"
                   "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL\n"
                   "    1     6  1.0000E+00  0.0000E+00  8.2883E-03  3.6645E-05 "
        + resistance.rightJustified(11) + " " + reactance.rightJustified(11) + "  8.2883E-03\n"
        + "                             ---------- RADIATION PATTERNS -----------\n" + "   90.00      0.00   -182.38 "
        + gain0.rightJustified(8) + " " + gain0.rightJustified(8) + "\n" + "   90.00    180.00   -157.21 "
        + gain180.rightJustified(8) + " " + gain180.rightJustified(8) + "\n";
    return r;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows for the
// slot of the same name without that ending.
class ReportParserTest : public QObject {
    Q_OBJECT
private slots:
    void nec2ppSweepFixture();
    void nec2cSweepWrittenNow();
    void nec2ppPatternFixture();
    void nec2cPatternWrittenNow();
    void numbersAsSolversPrintThem_data();
    void numbersAsSolversPrintThem();
    void nonFiniteValuesStayNonFinite();
    void reportCutInsideABlock();
    void everySourceAndTheFarFields();
    void impedanceTableWithoutFrequencyLine();
    void structuresOfAReport_data();
    void structuresOfAReport();
    void structuresOfAReportCutShort();
};

void ReportParserTest::nec2ppSweepFixture()
{
    // tests/fixtures/README.md: nec2++ 2.3.4, 13.80 to 14.50 MHz in 11 steps.
    const QList<FrequencyBlock> blocks = parse_report(read_file(fixture_path("report-nec2pp-sweep-13.8-14.5.txt")));
    QCOMPARE(blocks.size(), 11);
    // Block i belongs to 13.8 + 0.07 * i MHz, so block 5 is 14.15 MHz and block 10 is 14.5 MHz,
    // the ones whose figures are checked below.
    for (int i = 0; i < blocks.size(); ++i) {
        QVERIFY(blocks[i].has_feed);
        QCOMPARE(blocks[i].tables.size(), 1);
        QCOMPARE(blocks[i].tables[0].size(), 2);
        // A tolerance is used because 0.07 has no exact binary form, so the computed frequency can
        // differ in its last bits from the one read out of the text.
        QVERIFY(qAbs(blocks[i].frequency - (13.8 + 0.07 * i)) < 1e-9);
    }
    QCOMPARE(blocks[0].resistance, 48.846);
    QCOMPARE(blocks[0].reactance, -91.743);
    QCOMPARE(blocks[5].resistance, 120.69);
    QCOMPARE(blocks[5].reactance, -0.50321);
    QCOMPARE(blocks[10].resistance, 170.63);
    QCOMPARE(blocks[10].reactance, 32.798);
    // Boom gains at 13.80 MHz, from the report's rows: 1.04 dB at phi 0, 7.92 at phi 180.
    QCOMPARE(gain_at(blocks[0].tables[0], 90, 0), 1.04);
    QCOMPARE(gain_at(blocks[0].tables[0], 90, 180), 7.92);
    QCOMPARE(gain_at(blocks[5].tables[0], 90, 180), 7.17);
    QCOMPARE(gain_at(blocks[5].tables[0], 90, 0), -21.09);
}

// The expected values are nec2c's own and differ slightly from those of the nec2++ fixture, for
// example 48.818 against 48.846 ohms at 13.80 MHz, so the two sets cannot be exchanged.
void ReportParserTest::nec2cSweepWrittenNow()
{
    // Without the solver the test fails instead of being skipped, so a missing installation cannot
    // pass unnoticed.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    QTemporaryDir dir;
    const QList<FrequencyBlock> blocks = parse_report(run_nec2c("deck-sweep-13.8-14.5.txt", dir));
    // nec2c 1.3 on the sweep deck: feed rows "4.8818E+01 -9.1814E+01" at
    // 13.80 MHz, "1.2065E+02 -5.3342E-01" at 14.15 and "1.7062E+02 3.2780E+01"
    // at 14.50; boom gains 1.04 / 7.92 dB at 13.80 and -5.82 / 6.27 at 14.50.
    QCOMPARE(blocks.size(), 11);
    for (int i = 0; i < blocks.size(); ++i) {
        QVERIFY(blocks[i].has_feed);
        QCOMPARE(blocks[i].tables.size(), 1);
        QVERIFY(qAbs(blocks[i].frequency - (13.8 + 0.07 * i)) < 1e-9);
    }
    QCOMPARE(blocks[0].resistance, 48.818);
    QCOMPARE(blocks[0].reactance, -91.814);
    QCOMPARE(blocks[5].resistance, 120.65);
    QCOMPARE(blocks[5].reactance, -0.53342);
    QCOMPARE(blocks[10].resistance, 170.62);
    QCOMPARE(blocks[10].reactance, 32.78);
    QCOMPARE(gain_at(blocks[0].tables[0], 90, 0), 1.04);
    QCOMPARE(gain_at(blocks[0].tables[0], 90, 180), 7.92);
    QCOMPARE(gain_at(blocks[10].tables[0], 90, 0), -5.82);
    QCOMPARE(gain_at(blocks[10].tables[0], 90, 180), 6.27);
}

void ReportParserTest::nec2ppPatternFixture()
{
    // tests/fixtures/README.md: one frequency, an azimuth table and a
    // vertical-plane table of 361 rows each.
    const QList<FrequencyBlock> blocks = parse_report(read_file(fixture_path("report-nec2pp-pattern-14.15.txt")));
    QCOMPARE(blocks.size(), 1);
    const FrequencyBlock& b = blocks[0];
    QCOMPARE(b.frequency, 14.15);
    QCOMPARE(b.resistance, 120.69);
    QCOMPARE(b.reactance, -0.50321);
    QCOMPARE(b.tables.size(), 2);
    const QList<PatternRow>& azimuth = b.tables[0];
    const QList<PatternRow>& vertical = b.tables[1];
    // One-degree steps from 0 to 360 with both ends included make 361 rows; the first and last row
    // are the same direction.
    QCOMPARE(azimuth.size(), 361);
    QCOMPARE(vertical.size(), 361);
    QCOMPARE(azimuth.first().phi, 0.0);
    QCOMPARE(azimuth.last().phi, 360.0);
    QCOMPARE(vertical.first().theta, -180.0);
    QCOMPARE(vertical.last().theta, 180.0);
    QCOMPARE(gain_at(azimuth, 90, 180), 7.17);
    QCOMPARE(gain_at(azimuth, 90, 0), -21.09);
    QCOMPARE(gain_at(azimuth, 90, 90), -24.49);
    QCOMPARE(lowest_gain(azimuth), -24.49);
    // Theta -90 at phi 0 is the same direction as theta 90 at phi 180 in the azimuth table, so
    // both must give 7.17. This also shows that negative theta values keep their sign.
    QCOMPARE(gain_at(vertical, -90, 0), 7.17);
    QCOMPARE(gain_at(vertical, 0, 0), -0.99);
    QCOMPARE(gain_at(vertical, 90, 0), -21.09);
    // Theta -180 and 180 both point straight down, hence the equal gains at the two ends of the
    // table.
    QCOMPARE(gain_at(vertical, -180, 0), -1.24);
    QCOMPARE(gain_at(vertical, 180, 0), -1.24);
}

void ReportParserTest::nec2cPatternWrittenNow()
{
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    QTemporaryDir dir;
    const QList<FrequencyBlock> blocks = parse_report(run_nec2c("deck-pattern-14.15.txt", dir));
    // The README: nec2c prints the same rows as nec2++ for this deck.
    QCOMPARE(blocks.size(), 1);
    // Two tables in one block: the second pattern card's rows must open a new table and not be
    // appended to the first, which would give one table of 722 rows.
    QCOMPARE(blocks[0].tables.size(), 2);
    QCOMPARE(blocks[0].tables[0].size(), 361);
    QCOMPARE(blocks[0].tables[1].size(), 361);
    QCOMPARE(gain_at(blocks[0].tables[0], 90, 180), 7.17);
    QCOMPARE(lowest_gain(blocks[0].tables[0]), -24.49);
    QCOMPARE(gain_at(blocks[0].tables[1], 0, 0), -0.99);
    QCOMPARE(gain_at(blocks[0].tables[1], 180, 0), -1.24);
}

void ReportParserTest::numbersAsSolversPrintThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("E notation") << QByteArray(" 1.2069E+02") << 120.69;
    QTest::newRow("negative E") << QByteArray("-5.0321E-01") << -0.50321;
    QTest::newRow("fixed") << QByteArray("   -21.09") << -21.09;
    // The value printed for no gain is passed through as an ordinary number; report_number does
    // not turn it into NaN or infinity.
    QTest::newRow("no gain") << QByteArray(" -999.99") << -999.99;
    QTest::newRow("plus sign") << QByteArray("+7.5") << 7.5;
}

void ReportParserTest::numbersAsSolversPrintThem()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QCOMPARE(report_number(text), value);
}

void ReportParserTest::nonFiniteValuesStayNonFinite()
{
    // Blank fields and fragments without digits must read as NaN too. Were they read as 0, a
    // missing field would look like a real 0 ohms or 0 dB.
    for (const char* nan : {"nan", "-nan", "NAN", "-NAN", "NaN", "", "  ", "-", "E"})
        QVERIFY2(std::isnan(report_number(nan)), nan);
    QCOMPARE(report_number("INF"), HUGE_VAL);
    QCOMPARE(report_number("-inf"), -HUGE_VAL);

    const QList<FrequencyBlock> blocks = parse_report(small_report("NAN", "-NAN", "nan", "-inf"));
    QCOMPARE(blocks.size(), 1);
    // has_feed tells that a feed row was found, not that its numbers are usable: here it is true
    // while both impedance parts are NaN.
    QVERIFY(blocks[0].has_feed);
    QVERIFY(std::isnan(blocks[0].resistance));
    QVERIFY(std::isnan(blocks[0].reactance));
    QCOMPARE(blocks[0].tables.size(), 1);
    // A row whose gain is NaN or infinite still counts as a row, so the caller sees the bad value
    // instead of a shorter table.
    QCOMPARE(blocks[0].tables[0].size(), 2);
    QVERIFY(std::isnan(blocks[0].tables[0][0].gain));
    QCOMPARE(blocks[0].tables[0][1].gain, -HUGE_VAL);
}

void ReportParserTest::reportCutInsideABlock()
{
    // The second block ends right after its impedance table header: its feed
    // row is missing, and it has no pattern rows.
    QByteArray report = small_report("5.0000E+01", "2.5000E+01", "2.50", "7.12");
    // The appended text stops without a line end, so the parser also has to cope with an
    // unfinished last line.
    report += "                                FREQUENCY : 1.4200E+01 MHz\n"
              "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL";
    const QList<FrequencyBlock> blocks = parse_report(report);
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks[0].resistance, 50.0);
    QCOMPARE(blocks[0].reactance, 25.0);
    QCOMPARE(gain_at(blocks[0].tables[0], 90, 0), 2.5);
    QCOMPARE(gain_at(blocks[0].tables[0], 90, 180), 7.12);
    QCOMPARE(blocks[1].frequency, 14.2);
    // The frequency line alone is enough to create the block; the missing feed row leaves has_feed
    // false, and callers must test it before using the impedance.
    QVERIFY(!blocks[1].has_feed);
    QVERIFY(blocks[1].tables.isEmpty());
}

void ReportParserTest::everySourceAndTheFarFields()
{
    // nec2c's rows for two sources (the second a short's 1E-20 V, its segment
    // counted over the structure) and a pattern row's two field components.
    const QByteArray report =
        "                                FREQUENCY : 2.4940E+01 MHz\n"
        "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL\n"
        "   29   314  1.0000E+00  0.0000E+00  9.0090E-03  7.5415E-03  6.5265E+01 -5.4634E+01  9.0090E-03  "
        "7.5415E-03  4.5045E-03\n"
        "   25   270  1.0000E-20  0.0000E+00 -3.5169E-03  7.3043E-03 -5.3513E-19 -1.1114E-18 -3.5169E+17  "
        "7.3043E+17 -1.7585E-23\n"
        "\n"
        "                             ---------- RADIATION PATTERNS -----------\n"
        "   90.00      0.00   -156.00     6.14     6.14      0.0000     90.00 LINEAR  9.7003E-09    125.63  "
        "1.2415E+00    -90.00\n";
    const QList<FrequencyBlock> blocks = parse_report(report);
    QCOMPARE(blocks.size(), 1);
    const FrequencyBlock& b = blocks[0];
    // The block's own impedance is that of the first source, 65.265 - j54.634; the second source's
    // tiny values must not overwrite it.
    QCOMPARE(b.resistance, 65.265);
    QCOMPARE(b.reactance, -54.634);
    QCOMPARE(b.sources.size(), 2);
    QCOMPARE(b.sources[0].tag, 29);
    // The current is the third pair of fields in the row after tag and segment are counted as the
    // first, so 9.0090E-03 and 7.5415E-03 here; the voltage stands before it and the impedance
    // after it.
    QCOMPARE(b.sources[0].current, std::complex<double>(9.0090e-3, 7.5415e-3));
    QCOMPARE(b.sources[1].tag, 25);
    QCOMPARE(b.sources[1].segment, 270);
    QCOMPARE(b.sources[1].current, std::complex<double>(-3.5169e-3, 7.3043e-3));
    QCOMPARE(b.tables.at(0).size(), 1);
    const PatternRow& row = b.tables[0][0];
    QCOMPARE(row.gain, 6.14);
    // The report gives each field component as magnitude and phase in degrees, while the row holds
    // a complex number. The tolerance is far below the magnitude of about 1e-8, so a wrong phase
    // would still be noticed.
    QVERIFY(std::abs(row.e_theta - std::polar(9.7003e-09, 125.63 * M_PI / 180)) < 1e-15);
    // A magnitude of 1.2415 at -90 degrees is -j1.2415. The cosine of that angle does not come out
    // as exactly zero in binary, hence the tolerance.
    QVERIFY(std::abs(row.e_phi - std::complex<double>(0, -1.2415)) < 1e-12);
}

void ReportParserTest::impedanceTableWithoutFrequencyLine()
{
    // Two impedance tables and no frequency lines, CR LF line ends: two blocks
    // of unknown frequency, each with its own rows.
    QByteArray one = small_report("5.0000E+01", "0.0000E+00", "1.00", "2.00");
    QByteArray two = small_report("7.5000E+01", "1.0000E+01", "3.00", "4.00");
    // Everything up to and including the first line end is removed, which is the frequency line;
    // the impedance table header becomes the first line.
    one.remove(0, one.indexOf('\n') + 1);
    two.remove(0, two.indexOf('\n') + 1);
    QByteArray report = one + two;
    // Done after joining, while the text still has bare line feeds, so each line end is converted
    // exactly once.
    report.replace("\n", "\r\n");
    const QList<FrequencyBlock> blocks = parse_report(report);
    QCOMPARE(blocks.size(), 2);
    QVERIFY(std::isnan(blocks[0].frequency));
    QCOMPARE(blocks[0].resistance, 50.0);
    QCOMPARE(blocks[1].resistance, 75.0);
    QCOMPARE(blocks[1].reactance, 10.0);
    QCOMPARE(gain_at(blocks[0].tables[0], 90, 180), 2.0);
    // The second table's gain of 3.00 must be found in the second block, which shows that the new
    // impedance header closed the first block.
    QCOMPARE(gain_at(blocks[1].tables[0], 90, 0), 3.0);
}

void ReportParserTest::structuresOfAReport_data()
{
    QTest::addColumn<QString>("report"); // a fixture, or empty: nec2c run now
    // Each list holds 24 numbers: 3 structures, 2 frequencies, 4 figures. structuresOfAReport
    // finds them by position, so the order must not change.
    QTest::addColumn<QList<double>>("expected");
    // Per structure, at 14.0 and 14.35 MHz: resistance, reactance, gain at
    // phi 0 and at phi 180. tests/fixtures/README.md gives their rows.
    const QList<double> nec2c{82.224, -36.266, -6.92, 7.69, 152.32, 17.795,  -9.84, 6.66,  // structure 1
                              150.64, -52.841, -4.40, 6.14, 170.36, -20.548, -1.64, 5.56,  // structure 2
                              56.269, -110.41, 5.20,  1.51, 45.876, -32.704, 6.00,  1.14}; // structure 3
    QTest::newRow("nec2c fixture") << QString("report-nec2c-structures-14.0-14.35.txt") << nec2c;
    QTest::newRow("nec2c written now") << QString() << nec2c;
    const QList<double> nec2pp{82.270, -36.213, -6.93, 7.69, 152.35, 17.813,  -9.84, 6.66,  // structure 1
                               150.66, -52.825, -4.40, 6.14, 170.37, -20.524, -1.64, 5.56,  // structure 2
                               56.264, -110.37, 5.20,  1.51, 45.869, -32.655, 6.00,  1.14}; // structure 3
    QTest::newRow("nec2++ fixture") << QString("report-nec2pp-structures-14.0-14.35.txt") << nec2pp;
}

void ReportParserTest::structuresOfAReport()
{
    QFETCH(QString, report);
    QFETCH(QList<double>, expected);
    QTemporaryDir dir;
    // The solver is needed just for the row with an empty report name; the fixture rows run
    // without it.
    if (report.isEmpty() && real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    const QByteArray text =
        report.isEmpty() ? run_nec2c("deck-structures-14.0-14.35.txt", dir) : read_file(fixture_path(report));
    const QList<QByteArray> parts = split_structures(text);
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.join(), text); // nothing lost, nothing doubled
    for (int s = 0; s < 3; ++s) {
        const QList<FrequencyBlock> blocks = parse_report(parts[s]);
        QCOMPARE(blocks.size(), 3);
        // The middle frequency is checked for its presence and its feed and table, but its figures
        // are not compared.
        const double frequencies[] = {14.0, 14.175, 14.35};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(blocks[i].frequency, frequencies[i]);
            QVERIFY(blocks[i].has_feed);
            QCOMPARE(blocks[i].tables.size(), 1);
        }
        for (int k = 0; k < 2; ++k) {
            // k = 0 and 1 pick blocks 0 and 2, that is 14.0 and 14.35 MHz.
            const FrequencyBlock& b = blocks[2 * k];
            // Eight numbers per structure and four per frequency: for s = 1 and k = 1 the offset
            // is 12, where the nec2c list has 170.36, the second structure's resistance at 14.35
            // MHz.
            const double* e = &expected[8 * s + 4 * k];
            QCOMPARE(b.resistance, e[0]);
            QCOMPARE(b.reactance, e[1]);
            QCOMPARE(gain_at(b.tables[0], 90, 0), e[2]);
            QCOMPARE(gain_at(b.tables[0], 90, 180), e[3]);
        }
    }
}

void ReportParserTest::structuresOfAReportCutShort()
{
    const QByteArray text = read_file(fixture_path("report-nec2c-structures-14.0-14.35.txt"));
    // Cut in the second structure's second frequency: two parts, the second
    // with one whole block and one without its gains.
    const qsizetype second_heading =
        text.indexOf("STRUCTURE SPECIFICATION", text.indexOf("STRUCTURE SPECIFICATION") + 1);
    // The search for 14.175 MHz starts at the second heading, since the first structure has the
    // same frequency line. Cutting at the pattern heading that follows keeps the feed row and
    // drops the gains.
    const qsizetype cut = text.indexOf("RADIATION PATTERNS", text.indexOf("FREQUENCY : 1.4175E+01", second_heading));
    const QList<QByteArray> parts = split_structures(text.left(cut));
    QCOMPARE(parts.size(), 2);
    const QList<FrequencyBlock> second = parse_report(parts[1]);
    QCOMPARE(second.size(), 2);
    QCOMPARE(second[0].tables.size(), 1);
    // The impedance read before the cut stays available although no pattern table follows, so
    // has_feed and tables have to be checked separately.
    QVERIFY(second[1].has_feed);
    QVERIFY(second[1].tables.isEmpty());
    // A report of one structure (no heading at all, or one) is one part; nothing is none.
    QCOMPARE(split_structures(small_report("5.0E+01", "0.0E+00", "1.00", "2.00")).size(), 1);
    QCOMPARE(split_structures(read_file(fixture_path("report-nec2pp-14.15.txt"))).size(), 1);
    QVERIFY(split_structures(QByteArray()).isEmpty());
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(ReportParserTest)
#include "test_report_parser.moc"
