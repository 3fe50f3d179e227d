// The pure parts of the design of several bands on one spider: the element
// space, the variables of the whole antenna, the loops near resonance, the
// straight spreaders' planes, the input's checks, the bands around a
// frequency and how whole antennas are ranked.
#include "nec/antenna_deck.h"
#include "nest/element_space.h"
#include "nest/loop_resonance.h"
#include "nest/nest_bands.h"
#include "nest/nest_check.h"
#include "nest/nest_feeds.h"
#include "nest/nest_figures.h"
#include "nest/nest_objective.h"
#include "nest/nest_positions.h"
#include "nest/nest_variables.h"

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
    void variablesFollowTheSpreaders_data();
    void variablesFollowTheSpreaders();
    void variableBoxKeepsTheBounds();
    void resonancesAreFound();
    void straightSpreadersPutEachElementInOnePlane();
    void problemsAreSaid_data();
    void problemsAreSaid();
    void bandAroundAFrequency_data();
    void bandAroundAFrequency();
    void theBestFeedIsChosen_data();
    void theBestFeedIsChosen();
    void antennasRankByTheWorstMarginAndTheExcess_data();
    void antennasRankByTheWorstMarginAndTheExcess();
    void theClosestIsBeatenOnNeither();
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

void NestPartsTest::variablesFollowTheSpreaders_data()
{
    QTest::addColumn<int>("spreaders");
    QTest::addColumn<int>("variables");
    QTest::addColumn<int>("moved");            // the variable moved by 0.01
    QTest::addColumn<QList<double>>("shifts"); // each loop's move in metres, band after band
    // Two bands of three loops: reflector, driven loop, director (20 m:
    // lambda 21.164 m; 15 m: 14.134 m). Sizes first, one a loop (6); then,
    // sloping, each band's place and its two distances (6);
    // straight, the reflector plane and the director plane (2), in the
    // shortest wavelength's units.
    const double l20 = 300 / 14.175, l15 = 300 / 21.225;
    QTest::newRow("sloping: the 20 m band ahead, whole")
        << int(Spreaders::Sloping) << 12 << 6 << QList<double>{0.01 * l20, 0.01 * l20, 0.01 * l20, 0, 0, 0};
    QTest::newRow("sloping: the 20 m reflector farther behind")
        << int(Spreaders::Sloping) << 12 << 7 << QList<double>{-0.01 * l20, 0, 0, 0, 0, 0};
    QTest::newRow("sloping: the 20 m director farther ahead")
        << int(Spreaders::Sloping) << 12 << 8 << QList<double>{0, 0, 0.01 * l20, 0, 0, 0};
    QTest::newRow("sloping: the 15 m band ahead, whole")
        << int(Spreaders::Sloping) << 12 << 9 << QList<double>{0, 0, 0, 0.01 * l15, 0.01 * l15, 0.01 * l15};
    QTest::newRow("sloping: the 15 m reflector farther behind")
        << int(Spreaders::Sloping) << 12 << 10 << QList<double>{0, 0, 0, -0.01 * l15, 0, 0};
    QTest::newRow("straight: the reflectors' plane")
        << int(Spreaders::Straight) << 8 << 6 << QList<double>{-0.01 * l15, 0, 0, -0.01 * l15, 0, 0};
    QTest::newRow("straight: the directors' plane")
        << int(Spreaders::Straight) << 8 << 7 << QList<double>{0, 0, 0.01 * l15, 0, 0, 0.01 * l15};
}

void NestPartsTest::variablesFollowTheSpreaders()
{
    QFETCH(int, spreaders);
    QFETCH(int, variables);
    QFETCH(int, moved);
    QFETCH(QList<double>, shifts);
    Antenna a;
    a.radius = 0.001;
    a.bands = {
        {14.175, {{LoopRole::Reflector, 2.83, -3.2}, {LoopRole::Driven, 2.68, 0}, {LoopRole::Director, 2.55, 2.9}}},
        {21.225, {{LoopRole::Reflector, 1.87, -2.1}, {LoopRole::Driven, 1.79, 0}, {LoopRole::Director, 1.7, 1.9}}}};
    if (Spreaders(spreaders) == Spreaders::Straight)
        a.bands = on_common_planes(a.bands);
    const QList<NestVariable> v = nest_variables(a, Spreaders(spreaders));
    QCOMPARE(int(v.size()), variables);
    QCOMPARE(varied(a, v, Point(v.size(), 0.0)), a);
    Point x(v.size(), 0.0);
    x[moved] = 0.01;
    const Antenna b = varied(a, v, x);
    int k = 0;
    for (int band = 0; band < 2; ++band)
        for (int loop = 0; loop < 3; ++loop, ++k) {
            const QuadLoop& was = a.bands[band].loops[loop];
            const QuadLoop& now = b.bands[band].loops[loop];
            QCOMPARE(now.half_side, was.half_side);
            // To the millimetre, as built.
            QVERIFY2(std::fabs(now.position - was.position - shifts[k]) <= 0.0005 + 1e-12,
                     qPrintable(QString("loop %1: %2").arg(k).arg(now.position - was.position)));
        }
    // A size variable changes its own loop alone, by its fraction.
    Point grow(v.size(), 0.0);
    grow[4] = 0.01; // the 15 m driven loop
    const Antenna c = varied(a, v, grow);
    QCOMPARE(c.bands[1].loops[1].half_side, 1.808);
    QCOMPARE(c.bands[1].loops[0], a.bands[1].loops[0]);
    QCOMPARE(c.bands[0], a.bands[0]);
}

void NestPartsTest::variableBoxKeepsTheBounds()
{
    // Sizes within 0.09 to 0.17 wavelengths a half side, distances within
    // 0.04 to 0.4 wavelengths, the 15 m band's place within 0.15 of the
    // 20 m one's; a loop already past a bound gives a box that still holds 0.
    Antenna a = twenty_and_fifteen();
    a.bands[1].loops[0].position = -1.87 - 0.45 * 300 / 21.225; // the 15 m reflector 0.45 wavelengths behind
    const QList<NestVariable> v = nest_variables(a, Spreaders::Sloping);
    QCOMPARE(v.size(), 8);
    const VariableBox box = variable_box(a, v);
    const double l20 = 300 / 14.175;
    QVERIFY(std::fabs(box.low[0] - (0.09 * l20 / 2.83 - 1)) < 1e-12);
    QVERIFY(std::fabs(box.high[1] - (0.17 * l20 / 2.68 - 1)) < 1e-12);
    // The variables: four sizes, then each band's place and distance.
    QVERIFY(std::fabs(box.low[5] - (0.04 - 3.2 / l20)) < 1e-12);
    QVERIFY(std::fabs(box.high[5] - (0.40 - 3.2 / l20)) < 1e-12);
    QVERIFY(std::fabs(box.low[6] + 0.15) < 1e-12 && std::fabs(box.high[6] - 0.15) < 1e-12);
    QCOMPARE(box.high[7], 0.0); // no farther than where it stands
    QVERIFY(box.low[7] < -0.4);
}

void NestPartsTest::resonancesAreFound()
{
    // The 20 m driven loop is 8 * 2.68 = 21.44 m around: 3.03 half
    // wavelengths at 21.225 MHz; its reflector (22.64 m, 3.20) is not within
    // 5 %, nor are the 15 m loops at 14.175 MHz (0.67, 0.71 wavelengths).
    const QList<LoopResonance> found = loop_resonances(twenty_and_fifteen());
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

void NestPartsTest::antennasRankByTheWorstMarginAndTheExcess_data()
{
    QTest::addColumn<QList<double>>("a"); // value, violation of each band
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<bool>("a_better");
    // The references are 10 and 20 dB: the margins are the values less those.
    QTest::newRow("the worst margin decides, not the larger F/B")
        << QList<double>{12, 0, 23, 0} << QList<double>{11, 0, 30, 0} << true;
    QTest::newRow("a band far ahead still counts a little")
        << QList<double>{12, 0, 23, 0} << QList<double>{12, 0, 22.5, 0} << true;
    QTest::newRow("a dB of excess outweighs a dB of margin")
        << QList<double>{12, 0, 23, 0} << QList<double>{14, 0.1, 25, 0} << true;
    QTest::newRow("not computed is worst")
        << QList<double>{5, 3, 2, 0} << QList<double>{std::nan(""), 0, 30, 0} << true;
}

void NestPartsTest::antennasRankByTheWorstMarginAndTheExcess()
{
    QFETCH(QList<double>, a);
    QFETCH(QList<double>, b);
    QFETCH(bool, a_better);
    const auto bands = [](const QList<double>& v) {
        QList<NestBandFigures> figures;
        for (qsizetype i = 0; i + 1 < v.size(); i += 2)
            figures << band_with(v[i], v[i + 1]);
        return figures;
    };
    const QList<double> references{10, 20};
    const NestWeights last;
    const double va = nest_objective(bands(a), references, last), vb = nest_objective(bands(b), references, last);
    QCOMPARE(va > vb, a_better);
    QVERIFY(std::isfinite(va) || !a_better);
}

void NestPartsTest::theClosestIsBeatenOnNeither()
{
    // Three antennas of two bands over references of 10 dB each. The second
    // is best by the weights of the first steps (a cheap excess); the third
    // has no excess and a margin as large: it is the closest.
    const QList<double> references{10, 10};
    const QList<QList<NestBandFigures>> seen = {
        {band_with(11, 1), band_with(12, 1)},
        {band_with(14, 0.05), band_with(14, 0)},
        {band_with(14, 0), band_with(15, 0)},
    };
    QCOMPARE(closest_design(seen, references, step_weights(0, 10)), 2);
    // A seen antenna that meets the limits with a smaller margin does not
    // beat one of a larger margin that misses them by little, on both.
    const QList<QList<NestBandFigures>> two = {{band_with(11, 0), band_with(11, 0)},
                                               {band_with(16, 0.01), band_with(16, 0)}};
    const int closest = closest_design(two, references, NestWeights{1, 0.3});
    QCOMPARE(closest, 1);
    const NestStanding c = nest_standing(two[closest], references);
    for (const QList<NestBandFigures>& other : two) {
        const NestStanding o = nest_standing(other, references);
        QVERIFY(!(o.excess <= c.excess && o.margin >= c.margin && (o.excess < c.excess || o.margin > c.margin)));
    }
    QCOMPARE(closest_design({}, references, NestWeights()), -1);
}

QTEST_GUILESS_MAIN(NestPartsTest)
#include "test_nest_parts.moc"
