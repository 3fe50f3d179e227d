/*
 * Feeds small made-up inputs to each part of a tolerance study and compares the results with
 * values that can be worked out on paper. Lengths go in as metres, while typed texts and the rows
 * of the side search are in millimetres. Tests with many cases take them from a function of the
 * same name ending in _data, and each row runs the test once. The random tests use fixed seeds, so
 * their statistical bounds give the same verdict on every run.
 */
#include "antenna_testing.h"
#include "tolerance/build_figures.h"
#include "tolerance/dimensions.h"
#include "tolerance/random_builds.h"
#include "tolerance/side_search.h"
#include "tolerance/spread.h"
#include "tolerance/tolerance_sheet.h"
#include "tolerance/tolerance_texts.h"

#include <QtTest>
#include <cmath>
#include <numeric>

// The parts of a tolerance study that need no solver: the dimensions and
// their keys, the seeded errors, the resonance between points, the
// percentiles and the search for the side tolerance.

class TolerancePartsTest : public QObject {
    Q_OBJECT
private slots:
    void dimensionsChangeWhatTheySay();
    void keysAndWordsNameEveryLoop();
    void errorsDependOnTheSeedAlone();
    void normalErrorsHaveHalfTheTolerance();
    void zeroReactance_data();
    void zeroReactance();
    void percentilesAndShare();
    void sideSearch_data();
    void sideSearch();
    void typedTexts_data();
    void typedTexts();
    void sheetSectionInTheBuildersUnits();
};

void TolerancePartsTest::dimensionsChangeWhatTheySay()
{
    const Antenna design = three_loops();
    // The indices below rest on this order: sides at 0 to 2, positions at 3 to 5, the radius last
    // at 6.
    const QList<Dimension> dimensions = dimensions_of(design);
    QCOMPARE(dimensions.size(), 7); // three sides, three positions, the radius
    // A centimetre on the director's whole side is half a centimetre on its half side.
    const Antenna longer = changed(design, dimensions[2], 0.01);
    QCOMPARE(longer.bands[0].loops[2].half_side, design.bands[0].loops[2].half_side + 0.005);
    QCOMPARE(longer.bands[0].loops[2].position, design.bands[0].loops[2].position);
    // A position moves by the whole step, unlike a half side, which takes half of it.
    const Antenna moved = changed(design, dimensions[3], -0.02);
    QCOMPARE(moved.bands[0].loops[0].position, design.bands[0].loops[0].position - 0.02);
    QCOMPARE(moved.bands[0].loops[0].half_side, design.bands[0].loops[0].half_side);
    // For the radius the step is a fraction, not metres: 0.1 makes the wire 10 % thicker.
    const Antenna thicker = changed(design, dimensions[6], 0.1);
    QCOMPARE(thicker.radius, design.radius * 1.1);
    QCOMPARE(thicker.bands, design.bands);
    // The random builds leave the radius alone.
    QCOMPARE(build_dimensions(design).size(), 6);
}

void TolerancePartsTest::keysAndWordsNameEveryLoop()
{
    Antenna one = three_loops();
    // A second director makes the plain name ambiguous, so the directors get numbers while the
    // reflector keeps its bare name. With four loops the sides are at 0 to 3, the positions at 4
    // to 7 and the radius at 8.
    one.bands[0].loops.append({LoopRole::Director, 2.5, 4.4});
    const QList<Dimension> d = dimensions_of(one);
    QCOMPARE(dimension_key(one, d[0]), QString("side:reflector"));
    QCOMPARE(dimension_key(one, d[2]), QString("side:director1"));
    QCOMPARE(dimension_key(one, d[7]), QString("position:director2"));
    QCOMPARE(dimension_key(one, d.last()), QString("radius"));
    QCOMPARE(dimension_words(one, d[0]), QString("the reflector's side"));
    QCOMPARE(dimension_words(one, d[5]), QString("the driven loop's place on the boom"));

    const Antenna nested = two_bands();
    // With more than one band a role alone no longer names one loop, so keys and words carry the
    // band's frequency as well. Sides of both bands come before any position: 2 and 3 are still
    // sides, those of the 21.225 MHz band.
    const QList<Dimension> n = dimensions_of(nested);
    QCOMPARE(dimension_key(nested, n[3]), QString("side:driven:21.225"));
    QCOMPARE(dimension_words(nested, n[2]), QString("the side of the reflector of the 21.225 MHz band"));
}

void TolerancePartsTest::errorsDependOnTheSeedAlone()
{
    // The first value is compared further down with a formula that turns a 32-bit output n into 2
    // * (n + 0.5) / 2^32 - 1. For n = 327741615 that is about -0.847.
    const QList<QList<double>> a = unit_errors(50, 4, 7, ErrorDistribution::Uniform);
    QCOMPARE(unit_errors(50, 4, 7, ErrorDistribution::Uniform), a);
    QVERIFY(unit_errors(50, 4, 8, ErrorDistribution::Uniform) != a);
    // The generator's first output for seed 7 is fixed by the standard: the
    // same numbers on every machine.
    QCOMPARE(a[0][0], 2 * ((327741615.0 + 0.5) / 4294967296.0) - 1);
    // Each starts at the opposite end of the range, so the first draw replaces both.
    double lowest = 1, highest = -1;
    for (const QList<double>& build : unit_errors(2000, 3, 1, ErrorDistribution::Uniform))
        for (double e : build) {
            lowest = std::min(lowest, e);
            highest = std::max(highest, e);
        }
    // The half added to the 32-bit output keeps both ends out of reach: even 0 lands just above
    // -1. Of the 6000 draws about 30 should fall within 0.01 of each end, so missing one would
    // point to a range that is too narrow.
    QVERIFY(lowest > -1 && lowest < -0.99);
    QVERIFY(highest < 1 && highest > 0.99);
}

void TolerancePartsTest::normalErrorsHaveHalfTheTolerance()
{
    // An error of 1 is the full tolerance, here two standard deviations, so a normal error may
    // exceed it: about 4.6 % do.
    double sum = 0, squares = 0;
    int within = 0, count = 0;
    for (const QList<double>& build : unit_errors(5000, 4, 3, ErrorDistribution::Normal))
        for (double e : build) {
            sum += e;
            squares += e * e;
            within += std::fabs(e) <= 1 ? 1 : 0;
            ++count;
        }
    const double mean = sum / count;
    // Over 20000 draws the mean strays by about 0.0035, so 0.02 leaves ample room for chance while
    // still catching a shifted distribution.
    QVERIFY2(std::fabs(mean) < 0.02, qPrintable(QString::number(mean)));
    QVERIFY2(std::fabs(std::sqrt(squares / count - mean * mean) - 0.5) < 0.01, "standard deviation");
    QVERIFY2(std::fabs(double(within) / count - 0.954) < 0.01, "share within the tolerance");
}

void TolerancePartsTest::zeroReactance_data()
{
    QTest::addColumn<QList<double>>("reactances"); // at 14.0, 14.1, 14.2, 14.3 MHz
    QTest::addColumn<double>("expected");
    // The sign changes between -10 at 14.1 and 10 at 14.2, and the straight line between them
    // crosses zero halfway.
    QTest::newRow("between two points") << QList<double>{-30, -10, 10, 30} << 14.15;
    QTest::newRow("on a point") << QList<double>{-20, 0, 20, 40} << 14.1;
    // No sign change here, so the line is carried on past the end nearer to zero: -10 at 14.3,
    // rising 10 per 0.1 MHz, reaches zero at 14.4.
    QTest::newRow("above the band") << QList<double>{-40, -30, -20, -10} << 14.4;
    QTest::newRow("below the band") << QList<double>{10, 20, 30, 40} << 13.9;
    // Shows which end is used: the last two points, 10 and 5, lead to 14.4, while the first two,
    // 30 and 20, would lead to 14.3.
    QTest::newRow("falling, above") << QList<double>{30, 20, 10, 5} << 14.4;
}

void TolerancePartsTest::zeroReactance()
{
    QFETCH(QList<double>, reactances);
    QFETCH(double, expected);
    QList<BandPoint> points;
    for (qsizetype i = 0; i < reactances.size(); ++i) {
        BandPoint p;
        p.frequency = 14.0 + 0.1 * double(i);
        p.z = {50, reactances[i]};
        points.append(p);
    }
    const std::optional<double> f = zero_reactance(points);
    QVERIFY(f);
    QVERIFY2(std::fabs(*f - expected) < 1e-9, qPrintable(QString::number(*f, 'g', 12)));
    // A single point gives no slope to follow, so there is no answer.
    QVERIFY(!zero_reactance(points.mid(0, 1)));
}

void TolerancePartsTest::percentilesAndShare()
{
    QCOMPARE(percentile({1, 2, 3, 4, 5}, 0.5), 3.0);
    // Five values have four gaps, and 5 % of four is 0.2: a fifth of the way from 1 to 2.
    QCOMPARE(percentile({1, 2, 3, 4, 5}, 0.05), 1.2);
    QCOMPARE(percentile({10}, 0.95), 10.0);
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(percentile({1, 2, inf}, 0.5), 2.0); // exactly on a value: never 0 times infinity
    // Position 1.9 lies between 2 and infinity, and any step towards infinity is infinite.
    QCOMPARE(percentile({1, 2, inf}, 0.95), inf);

    // Lowest F/B 20, 14, 16 and 15 dB; highest SWR 1.5, 1.5, 2.5 and 2; one not computed.
    QList<BuildFigures> builds(5);
    const double fb[] = {20, 14, 16, 15};
    const double swr[] = {1.5, 1.5, 2.5, 2};
    for (int i = 0; i < 4; ++i) {
        builds[i].computed = true;
        builds[i][Figure::LowestFb] = fb[i];
        builds[i][Figure::HighestSwr] = swr[i];
    }
    // The target is 15 dB and the SWR limit 2. The first and last of the four filled builds pass;
    // the second fails on F/B and the third on SWR.
    const Spread spread = spread_of(builds, 15, 2);
    QCOMPARE(spread.builds, 5);
    QCOMPARE(spread.computed, 4);
    // 14 dB is below the target and SWR 2.5 above the limit; exactly on both keeps them.
    QCOMPARE(spread.within_limits, 2);
    // Two of all five builds: one that was not computed counts against the share, though it is
    // left out of the percentiles and the histogram.
    QCOMPARE(spread.share(), 0.4);
    // Sorted, the values are 14, 15, 16 and 20, and the middle lies halfway between 15 and 16.
    QCOMPARE(spread[Figure::LowestFb].median, 15.5);
    QCOMPARE(spread.lowest_fb.low, 14.0);
    QCOMPARE(spread.lowest_fb.high, 20.0);
    QCOMPARE(std::accumulate(spread.lowest_fb.counts.begin(), spread.lowest_fb.counts.end(), 0), 4);
    QCOMPARE(spread.lowest_fb.counts.last(), 1); // the largest value in the last bin
}

void TolerancePartsTest::sideSearch_data()
{
    // The share of builds within the limits falls off above a side
    // tolerance (mm); 95 % are needed.
    QTest::addColumn<double>("edge");  // mm: shares are 1 up to it, 0.5 above
    QTest::addColumn<double>("first"); // mm: the tolerance the study tried first
    QTest::addColumn<int>("kind");
    QTest::newRow("below the first") << 3.3 << 5.0 << int(ToleranceAnswer::Kind::Found);
    QTest::newRow("above the first") << 12.2 << 5.0 << int(ToleranceAnswer::Kind::Found);
    // The edge lies above kLargestSideTolerance, so no try fails and the answer can only be a
    // lower bound.
    QTest::newRow("beyond the largest") << 80.0 << 5.0 << int(ToleranceAnswer::Kind::AtLeast);
    // An edge below zero makes even a side tolerance of 0 fall short.
    QTest::newRow("not even exact sides") << -1.0 << 5.0 << int(ToleranceAnswer::Kind::None);
    // The first try is 0 and passes, so the search has to find its way up without a positive size
    // to start from.
    QTest::newRow("from exact sides") << 0.7 << 0.0 << int(ToleranceAnswer::Kind::Found);
}

void TolerancePartsTest::sideSearch()
{
    QFETCH(double, edge);
    QFETCH(double, first);
    QFETCH(int, kind);
    auto share_at = [edge](double side) { return side * 1000 <= edge ? 1.0 : 0.5; };
    SideSearch search(0.95);
    // The study's own result goes in first; after that each proposal from next() is answered by a
    // take() until next() has none left.
    search.take(first / 1000, share_at(first / 1000));
    int tries = 0;
    while (const std::optional<double> side = search.next()) {
        QVERIFY(*side >= 0 && *side <= kLargestSideTolerance);
        search.take(*side, share_at(*side));
        QVERIFY2(++tries < 20, "the search does not end");
    }
    const ToleranceAnswer answer = search.answer();
    QCOMPARE(int(answer.kind), kind);
    if (answer.kind == ToleranceAnswer::Kind::Found) {
        // The answer must be a tolerance that passes, never one just past the edge, and no further
        // below the edge than kSideResolution.
        QVERIFY2(answer.side * 1000 <= edge && edge - answer.side * 1000 <= kSideResolution * 1000,
                 qPrintable(QString::number(answer.side * 1000)));
        QCOMPARE(answer.share, 1.0);
    }
    if (answer.kind == ToleranceAnswer::Kind::AtLeast)
        QCOMPARE(answer.side, kLargestSideTolerance);

    // Exactly the share needed is enough: 190 of 200 builds is 95 %.
    SideSearch exact(0.95);
    exact.take(0.004, 190.0 / 200);
    // 4 mm passes and 4.2 mm fails; that gap is narrow enough for the search to stop and give the
    // passing side.
    exact.take(0.0042, 0.9);
    QVERIFY(!exact.next());
    QCOMPARE(exact.answer().side, 0.004);
}

void TolerancePartsTest::typedTexts_data()
{
    QTest::addColumn<QString>("field"); // which text is changed from the window's defaults
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem"); // empty: read
    QTest::newRow("defaults") << ""
                              << ""
                              << "";
    QTest::newRow("builds in letters") << "samples"
                                       << "many"
                                       << "The number of builds must be a number, not \"many\".";
    QTest::newRow("builds not whole") << "samples"
                                      << "2.5"
                                      << "The number of builds must be a whole number from 0 to 100000.";
    // 0 can be read as a whole number, so it gets a different message from 2.5: the one that asks
    // for at least one build.
    QTest::newRow("no builds") << "samples"
                               << "0"
                               << "The number of builds must be from 1 to 100000.";
    // 2^32, one more than the largest seed.
    QTest::newRow("seed beyond 32 bits") << "seed"
                                         << "4294967296"
                                         << "The seed must be a whole number from 0 to 4294967295.";
    QTest::newRow("decimal comma") << "side"
                                   << "2,5"
                                   << "The sides' tolerance must be a number, not \"2,5\".";
    QTest::newRow("negative position") << "position"
                                       << "-3"
                                       << "The boom positions' tolerance must be 0 or more.";
    // Only the high edge is changed, and it falls below the default low edge of 14.
    QTest::newRow("edges the wrong way") << "high"
                                         << "13.9"
                                         << "The band's high edge must be above its low edge (14 MHz).";
    QTest::newRow("target typed") << "target"
                                  << "18.5"
                                  << "";
}

void TolerancePartsTest::typedTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    ToleranceTexts texts{"14", "14.35", "3", "50", "75", "2", "200", "1", "5", "20", ""};
    // Points into texts, so a row changes one field and leaves the others at their defaults. A
    // field used by a new row must be listed here, or the lookup gives a null pointer that is then
    // written through.
    QHash<QString, QString*> by_name{{"samples", &texts.samples}, {"seed", &texts.seed},
                                     {"side", &texts.side},       {"position", &texts.position},
                                     {"high", &texts.high},       {"target", &texts.target_fb}};
    if (!field.isEmpty())
        *by_name.value(field) = text;
    ToleranceInput input;
    input.antenna = three_loops();
    const QStringList problems = read_tolerance_texts(texts, input);
    // Each faulty row expects exactly one problem, so an extra complaint about an untouched field
    // fails as well.
    QCOMPARE(problems.join(' '), problem);
    if (!problem.isEmpty())
        return;
    QCOMPARE(input.band.points, 3);
    // Typed as 5 and 20 millimetres, kept in metres.
    QCOMPARE(input.errors.side, 0.005);
    QCOMPARE(input.errors.position, 0.02);
    // An empty target is left unset and not read as 0 or reported as a problem.
    QCOMPARE(input.target_fb.has_value(), field == "target");
    if (input.target_fb)
        QCOMPARE(*input.target_fb, 18.5);
}

void TolerancePartsTest::sheetSectionInTheBuildersUnits()
{
    // The position tolerance, SWR limit and seed are not set here, so the 20 mm, 2 and 1 expected
    // below are the defaults.
    ToleranceResult r;
    r.input.band.low = 14.0;
    r.input.band.high = 14.35;
    r.input.samples = 200;
    r.target_fb = 13.95;
    r.answer = {ToleranceAnswer::Kind::Found, 0.0231, 0.96};
    const SheetSection metres = tolerance_sheet_section(r, LengthUnits::Metres);
    QCOMPARE(metres.title, QString("How exactly to build"));
    QCOMPARE(metres.rows[0].value, QString("±23.1 mm"));
    QCOMPARE(metres.rows[1].value, QString("±20 mm"));
    QCOMPARE(metres.rows[2].value, QString("F/B at or above 13.95 dB and SWR at or below 2 across 14.000-14.350 MHz"));
    // The row gives the share that was asked for, not the 0.96 the answer reached.
    QCOMPARE(metres.rows[3].value, QString("95 % of 200 random builds (seed 1)"));
    const SheetSection inches = tolerance_sheet_section(r, LengthUnits::FeetInches);
    // Both fractions lie below the exact figure, 0.875 in for 0.909 and 0.75 in for 0.787, so the
    // inches allow no more error than the millimetres do.
    QCOMPARE(inches.rows[0].value, QString("±7/8″")); // 23.1 mm is 0.909 in
    QCOMPARE(inches.rows[1].value, QString("±3/4″")); // 20 mm is 0.787 in
    // The side of 0.0231 is still in the answer, but with this kind it must not be printed.
    r.answer.kind = ToleranceAnswer::Kind::None;
    QCOMPARE(tolerance_sheet_section(r, LengthUnits::Metres).rows[0].value,
             QString("no tolerance: place the loops more exactly"));
}

QTEST_GUILESS_MAIN(TolerancePartsTest)
#include "test_tolerance_parts.moc"
