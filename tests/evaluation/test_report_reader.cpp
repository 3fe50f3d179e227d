/*
 * Checks how readvalues turns a solver's text report into the session's numbers and the result
 * boxes. The reports come from a fixture file, from a run of the installed nec2c, or from
 * report_with_gains, which builds the few lines the reader needs. A complete report sets the flag
 * ff to 1 and fills the boxes. A cut report, or one with a value that is not finite, leaves ff at
 * 0 and the boxes empty, and the returned ReportReading says which of the two it was.
 */
#include "evaluation/report_reader.h"
#include "test_session.h"

#include <QtTest>
#include <cmath>

namespace {

// A minimal report in nec2c's layout with the given gains.
QByteArray report_with_gains(const char* phi0, const char* phi180, const char* eol = "\n")
{
    // The gains come in as text with their own padding, so a caller can also put in words such as
    // NAN. The feed row is fixed at 50 and 25 ohms, and two rows of test data replace that text by
    // exact match, so its digits and spaces must stay as they are.
    QByteArray r;
    r +=
        QByteArray("  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL") + eol;
    r += QByteArray("    1     6  1.0000E+00  0.0000E+00  8.2883E-03  3.6645E-05  5.0000E+01  2.5000E+01  8.2883E-03")
        + eol;
    r += QByteArray(eol);
    r += QByteArray("   90.00      0.00   -182.38 ") + phi0 + "   " + phi0 + eol;
    r += QByteArray("   90.00    180.00   -157.21 ") + phi180 + "   " + phi180 + eol;
    return r;
}

} // namespace

class ReportReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheNec2ppFixture();
    void readsARealNec2cReport();
    void cutReportShowsNoResult_data();
    void cutReportShowsNoResult();
    void frontToBackIsAbsolute_data();
    void frontToBackIsAbsolute();
    void reportWithoutImpedanceTable();
    void missingReportLeavesFlag();
    void valueThatIsNoNumberIsNoResult_data();
    void valueThatIsNoNumberIsNoResult();
};

void ReportReaderTest::readsTheNec2ppFixture()
{
    // Values from the fixture's README: nec2++ 2.3.4 on the 14.15 MHz Pre-calc deck.
    TestSession t;
    readvalues(t.session, read_file(fixture_path("report-nec2pp-14.15.txt")));
    QCOMPARE(t.session.m.ff, 1);
    QCOMPARE(t.session.m.resist, 120.69);
    QCOMPARE(t.session.m.react, -0.50321);
    // The forward gain is the one at phi 180 and the rearward gain the one at phi 0.
    QCOMPARE(t.session.m.fgain, 7.17);
    QCOMPARE(t.session.m.rgain, -21.09);
    QCOMPARE(t.boxes.text(Box::Text3), QString("120.69"));
    QCOMPARE(t.boxes.text(Box::Text4), QString("-0.50321"));
    QCOMPARE(t.boxes.text(Box::Text1), QString("7.17"));
    QCOMPARE(t.boxes.text(Box::Text2), QString("-21.09"));
    // Front to back is the difference of the two gains: 7.17 - (-21.09) = 28.26.
    QCOMPARE(t.boxes.text(Box::Text8), QString("28.26"));
    QCOMPARE(t.session.m.fb, -t.session.m.fbd);
}

void ReportReaderTest::readsARealNec2cReport()
{
    // Without the solver this test fails instead of being skipped, so a machine that runs the
    // tests needs nec2c.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    TestSession t;
    QVERIFY(QFile::copy(fixture_path("deck-14.15.txt"), t.path("i.txt")));
    QProcess nec;
    // The file names given to the solver are relative, so it must run in the session's folder,
    // where the reader then looks for the report.
    nec.setWorkingDirectory(t.dir.path());
    nec.start(real_solver(), {"-i", "i.txt", "-o", "o.txt"});
    QVERIFY(nec.waitForFinished(10000));
    readvalues(t.session);
    // nec2c 1.3 on the same deck: feed row "1.2065E+02 -5.3342E-01", gains 7.17 and -21.09.
    QCOMPARE(t.session.m.ff, 1);
    // The solver prints four decimals with an exponent, so 1.2065E+02 is read as 120.65. The
    // nec2++ fixture has 120.69 for the same deck, so the two tests cannot share their figures.
    QCOMPARE(t.session.m.resist, 120.65);
    QCOMPARE(t.session.m.react, -0.53342);
    QCOMPARE(t.session.m.fgain, 7.17);
    QCOMPARE(t.session.m.rgain, -21.09);
}

// Each row names a piece of the last line that is kept, so the cuts leave the impedance alone, the
// impedance with one gain, or no figures at all.
void ReportReaderTest::cutReportShowsNoResult_data()
{
    QTest::addColumn<QByteArray>("cutAfter");
    // Lines of the nec2++ fixture: its feed row, and its rows at phi 0 and phi 180 along the boom.
    QTest::newRow("after the impedance row") << QByteArray("   1     6  1.0000E+00");
    QTest::newRow("after the phi 0 row") << QByteArray("   90.00      0.00   -182.39");
    QTest::newRow("before the impedance table") << QByteArray("MATRIX TIMING");
}

void ReportReaderTest::cutReportShowsNoResult()
{
    QFETCH(QByteArray, cutAfter);
    TestSession t;
    const QByteArray full = read_file(fixture_path("report-nec2pp-14.15.txt"));
    const qsizetype at = full.indexOf(cutAfter);
    // A marker missing from the fixture would give -1, and the report would be cut somewhere other
    // than the row says.
    QVERIFY(at >= 0);
    // The cut falls after a whole line, so what is missing is entire rows, not half a number.
    const QByteArray cut = full.left(full.indexOf('\n', at) + 1);
    // An earlier run's figures in every result box.
    for (Box box : {Box::Text1, Box::Text2, Box::Text3, Box::Text4, Box::Text8})
        t.boxes.set_text(box, "earlier");
    QCOMPARE(readvalues(t.session, cut).status, ReportReading::Incomplete);
    QCOMPARE(t.session.m.ff, 0);
    // None of them shows a figure beside the sentence that the report was cut.
    for (Box box : {Box::Text1, Box::Text2, Box::Text3, Box::Text4, Box::Text8})
        QCOMPARE(t.boxes.text(box), QString());
    // The results must not name a design either, as no complete set of figures belongs to one.
    QVERIFY(!t.session.results.design);
}

// fb is the gain at phi 180 less the gain at phi 0: 7.12 - 2.50 = 4.62, and -4.62 with the gains
// swapped. The last two rows repeat the first with other line ends, a lone CR among them.
void ReportReaderTest::frontToBackIsAbsolute_data()
{
    QTest::addColumn<QByteArray>("phi0");
    QTest::addColumn<QByteArray>("phi180");
    QTest::addColumn<QByteArray>("eol");
    QTest::addColumn<double>("fb");
    QTest::newRow("reflector") << QByteArray("  2.50") << QByteArray("  7.12") << QByteArray("\n") << 4.62;
    QTest::newRow("gains swapped") << QByteArray("  7.12") << QByteArray("  2.50") << QByteArray("\n") << -4.62;
    QTest::newRow("CR LF line ends") << QByteArray("  2.50") << QByteArray("  7.12") << QByteArray("\r\n") << 4.62;
    QTest::newRow("CR line ends") << QByteArray("  2.50") << QByteArray("  7.12") << QByteArray("\r") << 4.62;
}

void ReportReaderTest::frontToBackIsAbsolute()
{
    QFETCH(QByteArray, phi0);
    QFETCH(QByteArray, phi180);
    QFETCH(QByteArray, eol);
    QFETCH(double, fb);
    TestSession t;
    const ReportReading reading =
        readvalues(t.session, report_with_gains(phi0.constData(), phi180.constData(), eol.constData()));
    QCOMPARE(reading.status, ReportReading::Complete);
    QCOMPARE(t.session.m.ff, 1);
    QCOMPARE(t.session.m.resist, 50.0);
    QCOMPARE(t.session.m.react, 25.0);
    QCOMPARE(t.session.m.fb, fb);
    // fbd holds the same figure with the opposite sign.
    QCOMPARE(t.session.m.fbd, -fb);
    // The box shows the size without the sign, so every row expects the same text, the swapped one
    // included.
    QCOMPARE(t.boxes.text(Box::Text8), QString("4.62"));
}

void ReportReaderTest::reportWithoutImpedanceTable()
{
    TestSession t;
    // This row is a good one for phi 0, but a gain without the feed impedance is no result, so its
    // -21.09 must not reach the box.
    readvalues(t.session, "   90.00      0.00   -182.38   -21.09   -21.09\n");
    QCOMPARE(t.session.m.ff, 0);
    QCOMPARE(t.boxes.text(Box::Text2), QString());
}

void ReportReaderTest::missingReportLeavesFlag()
{
    TestSession t;
    t.session.m.ff = 0;
    // No report was written to this new session's folder, so the call has to return without one
    // and must not raise the flag.
    readvalues(t.session);
    QCOMPARE(t.session.m.ff, 0);
}

// Each row spoils one figure of a report that is otherwise complete and gives the words expected
// for it. The words name the figure and use one spelling for NaN and infinity, however the report
// writes them.
void ReportReaderTest::valueThatIsNoNumberIsNoResult_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("what");

    // The impedance fields as nec2c prints them for a loop of zero size.
    QByteArray nan_feed = report_with_gains("  2.50", "  7.12");
    // The new text is as wide as the old, 22 characters, so the columns after it stay in place.
    nan_feed.replace("5.0000E+01  2.5000E+01", "      -NAN        -NAN");
    QTest::newRow("-NAN impedance") << nan_feed << "the feed impedance (the report gives NaN, NaN)";
    QByteArray half_nan_feed = report_with_gains("  2.50", "  7.12");
    half_nan_feed.replace("2.5000E+01", "       NAN");
    // One bad part spoils the whole impedance, and the words give both parts, the good 50
    // included.
    QTest::newRow("NAN reactance") << half_nan_feed << "the feed impedance (the report gives 50, NaN)";
    QTest::newRow("-nan at phi 0") << report_with_gains("  -nan", "  7.12")
                                   << "the gain at phi 0 (the report gives NaN)";
    QTest::newRow("NAN at phi 180") << report_with_gains("  2.50", "   NAN")
                                    << "the gain at phi 180 (the report gives NaN)";
    QTest::newRow("inf at phi 0") << report_with_gains("   inf", "  7.12")
                                  << "the gain at phi 0 (the report gives infinity)";
    QTest::newRow("-INF at phi 180") << report_with_gains("  2.50", "  -INF")
                                     << "the gain at phi 180 (the report gives -infinity)";
    // The text is a well-formed number, but it is too large for a double and is read as infinity.
    QTest::newRow("beyond double range") << report_with_gains("  2.50", "1E+999")
                                         << "the gain at phi 180 (the report gives infinity)";
}

void ReportReaderTest::valueThatIsNoNumberIsNoResult()
{
    QFETCH(QByteArray, report);
    QFETCH(QString, what);
    TestSession t;
    for (Box box : {Box::Text1, Box::Text2, Box::Text3, Box::Text4, Box::Text8})
        t.boxes.set_text(box, "old");
    // The boxes were filled with "old" first, so the empty texts expected below show that the
    // reader cleared them.
    const ReportReading reading = readvalues(t.session, report);
    QCOMPARE(reading.status, ReportReading::NotFinite);
    QCOMPARE(reading.not_finite, what);
    QCOMPARE(t.session.m.ff, 0);
    // No box keeps an old number beside the new ones, nor shows one not computed.
    for (Box box : {Box::Text1, Box::Text2, Box::Text3, Box::Text4, Box::Text8})
        QCOMPARE(t.boxes.text(box), QString());
    // The refused values must not be stored either: a NaN kept in the session would spread into
    // later calculations.
    QVERIFY(std::isfinite(t.session.m.resist) && std::isfinite(t.session.m.react));
    QVERIFY(std::isfinite(t.session.m.fgain) && std::isfinite(t.session.m.rgain));
}

QTEST_GUILESS_MAIN(ReportReaderTest)
#include "test_report_reader.moc"
