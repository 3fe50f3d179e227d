// The pure parts of the design of several bands on one spider: the element
// space, the loops near resonance, the straight spreaders' planes, the
// input's checks, the bands around a frequency and the whole antenna's order.
#include "nec/antenna_deck.h"
#include "nest/element_space.h"
#include "nest/evaluation_outputs.h"
#include "nest/loop_resonance.h"
#include "nest/loop_space.h"
#include "nest/nest_bands.h"
#include "nest/nest_check.h"
#include "nest/nest_feeds.h"
#include "nest/nest_figures.h"
#include "nest/nest_positions.h"

#include <QtTest>

namespace {

// A 20 m and a 15 m band of two loops, driven loops in one plane.
Antenna twenty_and_fifteen()
{
    Antenna a;
    a.radius = 0.001;
    a.bands = {{14.175, {{LoopRole::Reflector, 2.83, -3.2}, {LoopRole::Driven, 2.68, 0}}},
               {21.225, {{LoopRole::Reflector, 1.87, -2.1}, {LoopRole::Driven, 1.79, 0}}}};
    return a;
}

NestBandFigures band_with(double value, double violation)
{
    NestBandFigures f;
    f.score = {value, violation};
    return f;
}

} // namespace

class NestPartsTest : public QObject {
    Q_OBJECT
private slots:
    void bandsComeBackFromTheirPoints_data();
    void bandsComeBackFromTheirPoints();
    void loopSpaceMovesOneLoopAtATime_data();
    void loopSpaceMovesOneLoopAtATime();
    void loopSpaceBoxStaysInItsBounds();
    void evaluationOutputsRoundTrip();
    void resonancesAndWatchedBands_data();
    void resonancesAndWatchedBands();
    void straightSpreadersPutEachElementInOnePlane();
    void problemsAreSaid_data();
    void problemsAreSaid();
    void bandAroundAFrequency_data();
    void bandAroundAFrequency();
    void theBestFeedIsChosen_data();
    void theBestFeedIsChosen();
    void wholeAntennasCompareWorstFirst_data();
    void wholeAntennasCompareWorstFirst();
};

void NestPartsTest::bandsComeBackFromTheirPoints_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<bool>("free");
    for (int n = 2; n <= 5; ++n) {
        QTest::addRow("%d elements, positions free", n) << n << true;
        QTest::addRow("%d elements, positions given", n) << n << false;
    }
}

void NestPartsTest::bandsComeBackFromTheirPoints()
{
    QFETCH(int, elements);
    QFETCH(bool, free);
    // The middle of the space: every loop in its role, sized and placed in order.
    const ElementSpace space = element_space(elements, free);
    QCOMPARE(int(space.low.size()), free ? 2 * elements - 1 : elements);
    Point middle;
    for (std::size_t i = 0; i < space.low.size(); ++i)
        middle.push_back((space.low[i] + space.high[i]) / 2);
    QList<double> positions;
    for (int k = 0; k < elements; ++k)
        positions << -1.5 + 1.25 * k;
    const AntennaBand band = band_at(middle, 21.225, elements, free ? QList<double>() : positions);
    QCOMPARE(band.loops.size(), elements);
    QCOMPARE(band.loops[0].role, LoopRole::Reflector);
    QCOMPARE(band.loops[1].role, LoopRole::Driven);
    QCOMPARE(band.driven(), 1);
    QVERIFY(band.loops[0].half_side > band.loops[1].half_side);
    for (int k = 2; k < elements; ++k) {
        QCOMPARE(band.loops[k].role, LoopRole::Director);
        QVERIFY(band.loops[k].half_side < band.loops[k - 1].half_side);
    }
    for (int k = 1; k < elements; ++k)
        QVERIFY(band.loops[k].position > band.loops[k - 1].position);
    if (free)
        QCOMPARE(band.loops[1].position, 0.0);
    else
        for (int k = 0; k < elements; ++k)
            QCOMPARE(band.loops[k].position, positions[k]);
    // The lengths are to the millimetre, and the band's point gives the band back.
    for (const QuadLoop& loop : band.loops)
        QVERIFY(std::fabs(loop.half_side * 1000 - std::round(loop.half_side * 1000)) < 1e-6);
    QCOMPARE(band_at(point_of_band(band, free), 21.225, elements, free ? QList<double>() : positions), band);
}

void NestPartsTest::loopSpaceMovesOneLoopAtATime_data()
{
    QTest::addColumn<bool>("free");
    QTest::newRow("sloping: free positions") << true;
    QTest::newRow("straight: positions kept") << false;
}

void NestPartsTest::loopSpaceMovesOneLoopAtATime()
{
    // A three-element 15 m band (lambda 14.134 m), its driven loop at 0.5 m
    // as on a straight boom. The point gives each loop's size in wavelengths,
    // then with free positions the distances from the loop behind.
    QFETCH(bool, free);
    const AntennaBand band{
        21.225, {{LoopRole::Reflector, 1.867, -2.0}, {LoopRole::Driven, 1.770, 0.5}, {LoopRole::Director, 1.700, 2.6}}};
    const Point point = loop_point(band, free);
    QCOMPARE(point.size(), std::size_t(free ? 5 : 3));
    QVERIFY(std::fabs(point[0] - 1.867 / (300 / 21.225)) < 1e-12);
    if (free)
        QVERIFY(std::fabs(point[3] - 2.5 / (300 / 21.225)) < 1e-12);
    QCOMPARE(band_of_loop_point(point, band, free), band);
    // A step of the driven loop's size moves it alone, to the millimetre.
    Point step = point;
    step[1] += 0.001;
    const AntennaBand moved = band_of_loop_point(step, band, free);
    QCOMPARE(moved.loops[1].half_side, 1.784);
    QCOMPARE(moved.loops[0], band.loops[0]);
    QCOMPARE(moved.loops[2], band.loops[2]);
    // A distance moves the loops ahead of it with it; the driven loop stays.
    if (free) {
        Point farther = point;
        farther[3] += 0.01; // the reflector 0.141 m farther behind
        const AntennaBand apart = band_of_loop_point(farther, band, free);
        QCOMPARE(apart.loops[0].position, -2.141);
        QCOMPARE(apart.loops[1].position, 0.5);
        QCOMPARE(apart.loops[2].position, 2.6);
    }
}

void NestPartsTest::loopSpaceBoxStaysInItsBounds()
{
    // Around a 20 m band: a few per cent of each size either side, a wider
    // reach twice as far; a reflector already at the largest size gives a
    // box of that edge, never one turned inside out.
    const AntennaBand band{14.175, {{LoopRole::Reflector, 2.801, -3.2}, {LoopRole::Driven, 2.775, 0}}};
    const ElementSpace near = loop_space(band, true);
    const ElementSpace wide = loop_space(band, true, 2);
    const Point here = loop_point(band, true);
    for (std::size_t i = 0; i < here.size(); ++i) {
        QVERIFY(near.low[i] < here[i] && here[i] < near.high[i]);
        QVERIFY(std::fabs((wide.high[i] - wide.low[i]) - 2 * (near.high[i] - near.low[i])) < 1e-12);
    }
    QVERIFY(near.high[1] - here[1] < 0.07 * here[1] && here[1] - near.low[1] < 0.07 * here[1]);
    const AntennaBand huge{14.175, {{LoopRole::Reflector, 4.0, -4.613}, {LoopRole::Driven, 2.775, 0}}};
    const ElementSpace edge = loop_space(huge, true);
    QVERIFY(edge.low[0] <= edge.high[0]);
    QCOMPARE(edge.low[0], edge.high[0]);
}

void NestPartsTest::evaluationOutputsRoundTrip()
{
    // Two bands of two points: every number comes back; an F/B beyond 60 dB
    // (a null the model reaches) is held there; a band without figures gives
    // no numbers at all.
    BandEvaluation a;
    a.computed = true;
    a.points = {{14.0, {52.5, -13.25}, 6.5, -11.5, 18.0}, {14.35, {61.0, 20.5}, 6.1, -75.9, 82.0}};
    BandEvaluation b = a;
    b.points[0].frequency = 21.0;
    b.points[1].frequency = 21.45;
    b.points[1].front_to_back = 25.0;
    b.points[1].back_gain = 6.1 - 25.0;
    const QList<BandEvaluation> back = evaluations_of_outputs(evaluation_outputs({a, b}), {a, b});
    QCOMPARE(back.size(), 2);
    QCOMPARE(back[0].points[0].z, a.points[0].z);
    QCOMPARE(back[0].points[0].frequency, 14.0);
    QVERIFY(std::fabs(back[0].points[0].front_to_back - 18.0) < 1e-9);
    QVERIFY(std::fabs(back[0].points[0].back_gain - (6.5 - 18.0)) < 1e-9);
    QVERIFY(std::fabs(back[0].points[1].front_to_back - 60.0) < 1e-9);
    QVERIFY(std::fabs(back[1].points[1].front_to_back - 25.0) < 1e-9);
    QCOMPARE(back[1].points[1].frequency, 21.45);
    QVERIFY(back[1].computed);
    BandEvaluation missing = a;
    missing.computed = false;
    QVERIFY(evaluation_outputs({a, missing}).empty());
    QVERIFY(evaluations_of_outputs({1, 2, 3}, {a}).isEmpty());
}

void NestPartsTest::resonancesAndWatchedBands_data()
{
    QTest::addColumn<int>("unused");
    QTest::addColumn<QList<int>>("watched_by_20");
    QTest::addColumn<QList<int>>("watched_by_15");
    // The 20 m driven loop is 8 * 2.68 = 21.44 m around: 3.03 half
    // wavelengths at 21.225 MHz, an open loop's resonance but no closed
    // loop's (1.52 wavelengths). The 15 m loops are near no whole number of
    // wavelengths at 14.175 MHz (0.67, 0.71) nor, open, of half wavelengths.
    QTest::newRow("terminated") << int(UnusedFeed::Terminated) << QList<int>{} << QList<int>{};
    QTest::newRow("shorted") << int(UnusedFeed::Shorted) << QList<int>{} << QList<int>{};
    QTest::newRow("open") << int(UnusedFeed::Open) << QList<int>{1} << QList<int>{};
}

void NestPartsTest::resonancesAndWatchedBands()
{
    QFETCH(int, unused);
    QFETCH(QList<int>, watched_by_20);
    QFETCH(QList<int>, watched_by_15);
    const Antenna a = twenty_and_fifteen();
    QCOMPARE(watched_bands(a, 0, UnusedFeed(unused)), watched_by_20);
    QCOMPARE(watched_bands(a, 1, UnusedFeed(unused)), watched_by_15);
    // Whatever the feeds: the 20 m driven loop near 3 half wavelengths at 15 m,
    // and its reflector (22.64 m, 3.20) not within 5 %.
    const QList<LoopResonance> found = loop_resonances(a);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].band, 0);
    QCOMPARE(found[0].loop, 1);
    QCOMPARE(found[0].at_band, 1);
    QCOMPARE(found[0].half_waves, 3);
    QVERIFY(std::fabs(found[0].ratio - 21.44 / (3 * 150 / 21.225)) < 1e-12);
    QCOMPARE(resonant_bands(found), QList<int>{1});
}

void NestPartsTest::straightSpreadersPutEachElementInOnePlane()
{
    const Antenna a = twenty_and_fifteen();
    const QList<AntennaBand> placed = on_common_planes(a.bands);
    // The reflectors at the mean of -3.2 and -2.1; the driven loops stay at 0; the sizes untouched.
    for (const AntennaBand& band : placed) {
        QCOMPARE(band.loops[0].position, -2.65);
        QCOMPARE(band.loops[1].position, 0.0);
    }
    QCOMPARE(placed[0].loops[0].half_side, 2.83);
    QCOMPARE(placed[1].loops[1].half_side, 1.79);
    // In the deck the 15 m reflector's four wires (tags 9 to 12) move from
    // its own plane to the one shared with the 20 m reflector.
    Antenna straight = a;
    straight.bands = placed;
    const auto starts = [](const Antenna& antenna, const QString& x) {
        int count = 0;
        for (const QString& card : antenna_deck(antenna, band_observation(antenna, 1)))
            for (int tag = 9; tag <= 12; ++tag)
                count += card.startsWith(QStringLiteral("GW %1,11,%2 ,").arg(tag).arg(x)) ? 1 : 0;
        return count;
    };
    QCOMPARE(starts(a, "-2.1"), 4);
    QCOMPARE(starts(straight, "-2.65"), 4);
}

void NestPartsTest::problemsAreSaid_data()
{
    QTest::addColumn<QList<double>>("edges"); // low, high of each band
    QTest::addColumn<int>("elements");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("no band") << QList<double>{} << 2 << "An antenna has 1 to 5 bands, not 0.";
    QTest::newRow("six bands") << QList<double>{7.0,    7.3,    10.1, 10.15, 14.0,  14.35,
                                                18.068, 18.168, 21.0, 21.45, 24.89, 24.99}
                               << 2 << "An antenna has 1 to 5 bands, not 6.";
    QTest::newRow("six elements") << QList<double>{14.0, 14.35} << 6 << "A band has 2 to 5 elements, not 6.";
    QTest::newRow("overlapping") << QList<double>{14.0, 14.35, 14.3, 14.5} << 2
                                 << "The bands 14 to 14.35 MHz and 14.3 to 14.5 MHz overlap: each loop is cut for one "
                                    "band.";
    QTest::newRow("edges reversed") << QList<double>{21.45, 21.0} << 3
                                    << "The band 21.45 to 21 MHz: the band's high edge must be above its low edge "
                                       "(21.45 MHz).";
}

void NestPartsTest::problemsAreSaid()
{
    QFETCH(QList<double>, edges);
    QFETCH(int, elements);
    QFETCH(QString, sentence);
    NestInput input;
    input.elements = elements;
    for (qsizetype i = 0; i + 1 < edges.size(); i += 2)
        input.bands << band_between(edges[i], edges[i + 1]);
    const QStringList problems = nest_problems(input);
    QVERIFY2(problems.contains(sentence), qPrintable(problems.join('\n')));
    input.bands = {band_between(14.0, 14.35), band_between(21.0, 21.45)};
    input.elements = 3;
    QVERIFY2(nest_problems(input).isEmpty(), qPrintable(nest_problems(input).join('\n')));
}

void NestPartsTest::bandAroundAFrequency_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("20 m centre") << 14.175 << 14.0 << 14.35;
    QTest::newRow("17 m") << 18.118 << 18.068 << 18.168;
    QTest::newRow("10 m, drawn in") << 28.5 << 28.0 << 29.0;
    QTest::newRow("near 15 m's top") << 21.4 << 21.35 << 21.45;
    QTest::newRow("no band") << 16.0 << 0.0 << 0.0;
    QTest::newRow("an edge") << 14.0 << 0.0 << 0.0;
}

void NestPartsTest::bandAroundAFrequency()
{
    QFETCH(double, frequency);
    QFETCH(double, low);
    QFETCH(double, high);
    const std::optional<NestBand> band = band_around(frequency);
    QCOMPARE(band.has_value(), low > 0);
    if (!band)
        return;
    QVERIFY(std::fabs(band->input.low - low) < 1e-9);
    QVERIFY(std::fabs(band->input.high - high) < 1e-9);
    QCOMPARE(band->input.points, 3);
}

void NestPartsTest::theBestFeedIsChosen_data()
{
    QTest::addColumn<int>("offer");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("feed"); // the feed chosen
    QTest::addColumn<double>("zq");
    QTest::addColumn<double>("swr");
    // 100 ohms: SWR 2 direct on 50; a 75 ohm section gives 56.25 (1.125), a
    // 93 ohm one 86.49 (1.73). 50 ohms: direct is matched; a 50 ohm section
    // is no worse, offered with the sections alone.
    QTest::newRow("either, 100 ohms") << int(FeedOffer::Either) << 100.0 << int(BandFeed::QuarterWave) << 75.0 << 1.125;
    QTest::newRow("either, 50 ohms") << int(FeedOffer::Either) << 50.0 << int(BandFeed::Direct) << 0.0 << 1.0;
    QTest::newRow("direct only, 100 ohms") << int(FeedOffer::Direct) << 100.0 << int(BandFeed::Direct) << 0.0 << 2.0;
    QTest::newRow("sections, 50 ohms") << int(FeedOffer::QuarterWave) << 50.0 << int(BandFeed::QuarterWave) << 50.0
                                       << 1.0;
    QTest::newRow("sections, 28.9 ohms") << int(FeedOffer::QuarterWave) << 28.9 << int(BandFeed::QuarterWave) << 50.0
                                         << 50.0 * 50.0 / 28.9 / 50.0;
}

void NestPartsTest::theBestFeedIsChosen()
{
    QFETCH(int, offer);
    QFETCH(double, r);
    QFETCH(int, feed);
    QFETCH(double, zq);
    QFETCH(double, swr);
    NestBand band = band_between(14.0, 14.35);
    band.feeds = offered_feeds(FeedOffer(offer));
    // One point at the centre, where the section is a quarter wave exactly.
    band.input.points = 2;
    BandEvaluation evaluation;
    evaluation.computed = true;
    evaluation.points = {{14.175, {r, 0}, 7, -10, 17, {}}};
    const NestBandFigures chosen = nest_band_figures(evaluation, band);
    QCOMPARE(int(chosen.feed.feed), feed);
    if (feed == int(BandFeed::QuarterWave))
        QCOMPARE(chosen.feed.zq, zq);
    QVERIFY2(std::fabs(chosen.figures.highest_swr - swr) < 1e-9,
             qPrintable(QString::number(chosen.figures.highest_swr)));
}

void NestPartsTest::wholeAntennasCompareWorstFirst_data()
{
    QTest::addColumn<QList<double>>("a"); // value, violation of each band
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<bool>("a_better");
    QTest::addColumn<bool>("b_better");
    QTest::newRow("less excess wins") << QList<double>{10, 0, 12, 0.5} << QList<double>{30, 0, 30, 1} << true << false;
    QTest::newRow("the worst band decides")
        << QList<double>{12, 0, 15, 0} << QList<double>{11, 0, 30, 0} << true << false;
    QTest::newRow("then the next worst") << QList<double>{12, 0, 16, 0} << QList<double>{15, 0, 12, 0} << true << false;
    QTest::newRow("a gain bought below another band's level")
        << QList<double>{15, 0, 19, 0} << QList<double>{24, 0, 13, 0} << true << false;
    QTest::newRow("equal") << QList<double>{12, 0, 16, 0} << QList<double>{16, 0, 12, 0} << false << false;
    QTest::newRow("not computed is worst")
        << QList<double>{-5, 3, 2, 0} << QList<double>{std::nan(""), 0, 30, 0} << true << false;
}

void NestPartsTest::wholeAntennasCompareWorstFirst()
{
    QFETCH(QList<double>, a);
    QFETCH(QList<double>, b);
    QFETCH(bool, a_better);
    QFETCH(bool, b_better);
    const auto bands = [](const QList<double>& v) {
        QList<NestBandFigures> figures;
        for (qsizetype i = 0; i + 1 < v.size(); i += 2)
            figures << band_with(v[i], v[i + 1]);
        return figures;
    };
    QCOMPARE(nest_better(bands(a), bands(b)), a_better);
    QCOMPARE(nest_better(bands(b), bands(a)), b_better);
}

QTEST_GUILESS_MAIN(NestPartsTest)
#include "test_nest_parts.moc"
