// The design for a band as read: frequencies with enough decimals to tell
// the band's points apart, and counts with their nouns in the right number.
#include "band/band_figures.h"
#include "band/band_text.h"

#include <QSet>
#include <QtTest>

namespace {

// Builds a finished result by hand, so the wording can be checked without a solver run. Each point
// carries the same figures (F/B 7 - (-13) = 20 dB), and only the frequency differs from row to
// row.
BandDesignResult result_over(double low, double high, int points)
{
    BandDesignResult r;
    r.input.low = low;
    r.input.high = high;
    r.input.points = points;
    r.figures.computed = true;
    for (double f : band_frequencies(r.input))
        r.figures.points << BandPoint{f, {50, 0}, 1.0, 7.0, -13.0, 20.0};
    // The lowest F/B sits at the first point, so the worst values text must name the frequency
    // that the table's first row shows.
    r.figures.lowest_fb_frequency = r.figures.points.first().frequency;
    r.figures.lowest_gain_frequency = r.figures.points.last().frequency;
    r.figures.highest_swr_frequency = r.figures.points.last().frequency;
    return r;
}

} // namespace

class BandTextTest : public QObject {
    Q_OBJECT
private slots:
    void everyPointReadsApart_data();
    void everyPointReadsApart();
    void countsOfOne();
};

void BandTextTest::everyPointReadsApart_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("first_row"); // the first point as the table shows it
    QTest::addColumn<QString>("edges");     // in the input's line
    QTest::newRow("20 m band, kHz") << 14.0 << 14.35 << 7 << "14.000"
                                    << "14.000 to 14.350 MHz";
    // 41 points make 40 steps of 2.5 Hz; with fewer than six decimals neighbours would read the
    // same.
    QTest::newRow("100 Hz wide, to the hertz") << 14.0001 << 14.0002 << 41 << "14.000100"
                                               << "14.000100 to 14.000200 MHz";
    // Steps of 0.5 kHz put the second point at 14.0005 MHz, which needs a fourth decimal.
    QTest::newRow("2 kHz wide") << 14.0 << 14.002 << 5 << "14.0000"
                                << "14.0000 to 14.0020 MHz";
}

void BandTextTest::everyPointReadsApart()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, points);
    QFETCH(QString, first_row);
    QFETCH(QString, edges);
    const BandDesignResult r = result_over(low, high, points);
    const QList<QStringList> rows = band_table(r);
    QCOMPARE(rows.size(), points + 1);
    // A set drops duplicates: two frequencies rounded to one text would leave it smaller than the
    // number of points. Row 0 is left out, as it holds no point.
    QSet<QString> shown;
    for (qsizetype i = 1; i < rows.size(); ++i)
        shown << rows[i][0];
    QCOMPARE(shown.size(), points);
    QCOMPARE(rows[1][0], first_row);
    QVERIFY2(band_input_text(r.input).startsWith(edges), qPrintable(band_input_text(r.input)));
    QVERIFY2(worst_values_text(r.figures).contains("at " + first_row + " MHz"),
             qPrintable(worst_values_text(r.figures)));
}

void BandTextTest::countsOfOne()
{
    // The noun follows the budget, not the number tried: "0 of at most 1 candidate", but "1 of at
    // most 300 candidates".
    BandProgress progress;
    progress.budget = 1;
    QCOMPARE(band_progress_text(progress), QString("0 of at most 1 candidate tried"));
    progress.budget = 300;
    progress.candidates = 1;
    QCOMPARE(band_progress_text(progress), QString("1 of at most 300 candidates tried"));
}

QTEST_GUILESS_MAIN(BandTextTest)
#include "test_band_text.moc"
