#include "antenna_testing.h"
#include "base/text_file.h"
#include "design/antenna.h"
#include "design_testing.h"
#include "nec/antenna_deck.h"
#include "nec/deck_builder.h"
#include "nec/structure_deck.h"
#include "test_support.h"

#include <QtTest>

// The one deck writer: the two-element decks exactly as the deck builder
// writes them, and the cards of antennas of more loops and bands.

namespace {

// The Pre-calc model at 14.15 MHz that the fixture decks were written for.
QuadDesign fixture_model(const Installation& installation = Installation())
{
    return QuadDesign{14.15, 0.001, 2.667, 2.816, 3.001, installation};
}

Observation observation_of(const DeckOptions& options)
{
    Observation observation;
    observation.frequencies = options.frequencies;
    observation.cuts = options.cuts;
    return observation;
}

DeckOptions options(double start, double stop, int count, const QList<PatternCut>& cuts)
{
    DeckOptions o;
    o.frequencies = linear_steps(start, stop, count);
    o.cuts = cuts;
    return o;
}

const QList<PatternCut> kBoom = {boom_directions()};
const QList<PatternCut> kPattern = {azimuth_cut(), vertical_plane_cut()};

QStringList cards_named(const QStringList& deck, const QString& name)
{
    QStringList out;
    for (const QString& card : deck)
        if (card.startsWith(name))
            out << card;
    return out;
}

} // namespace

class AntennaDeckTest : public QObject {
    Q_OBJECT
private slots:
    void twoElementDecksEqualTheFixtures_data();
    void twoElementDecksEqualTheFixtures();
    void twoElementDecksEqualTheBuilders_data();
    void twoElementDecksEqualTheBuilders();
    void structuresEqualTheFixture();
    void loopsAreTaggedInOrder();
    void nestedDeckEqualsOneWrittenByHand();
    void fullPrecisionKeepsCardsShortEnough();
    void unusedFeeds_data();
    void unusedFeeds();
    void portsAreExcitedInTurnAtEachFrequency();
    void loadsFollowTheWireMaterial();
};

void AntennaDeckTest::twoElementDecksEqualTheFixtures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<DeckOptions>("deck");
    QTest::newRow("one frequency") << "deck-14.15.txt" << single_frequency(14.15);
    // 13.8 to 14.5 MHz in 11 points, the step written as 0.07.
    QTest::newRow("sweep") << "deck-sweep-13.8-14.5.txt" << options(13.8, 14.5, 11, kBoom);
    QTest::newRow("pattern") << "deck-pattern-14.15.txt" << options(14.15, 14.15, 1, kPattern);
}

void AntennaDeckTest::twoElementDecksEqualTheFixtures()
{
    QFETCH(QString, fixture);
    QFETCH(DeckOptions, deck);
    QCOMPARE(crlf_lines(antenna_deck(antenna_of(fixture_model()), observation_of(deck))),
             read_file(fixture_path(fixture)));
}

void AntennaDeckTest::twoElementDecksEqualTheBuilders_data()
{
    QTest::addColumn<QuadDesign>("design");
    QTest::addColumn<DeckOptions>("deck");
    Installation sommerfeld = over(Ground::SaltWater, 12, WireMaterial::Copper);
    sommerfeld.model = GroundModel::Sommerfeld;
    Installation custom = over(Ground::Custom, 9.8765, WireMaterial::Custom);
    custom.permittivity = 7.5;
    custom.conductivity = 0.0025;
    custom.wire_conductivity = 1.5e6;
    QTest::newRow("perfect ground") << fixture_model(over(Ground::Perfect, 12)) << single_frequency(14.15, 17);
    QTest::newRow("average ground, pattern over ground")
        << fixture_model(over(Ground::Average, 21.1))
        << options(14.15, 14.15, 1, {azimuth_cut(12.5), upper_vertical_plane_cut()});
    QTest::newRow("salt water, Sommerfeld, copper, sweep")
        << fixture_model(sommerfeld) << options(13.9, 14.4, 7, {boom_directions(9)});
    QTest::newRow("free space, aluminium")
        << fixture_model(over(Ground::FreeSpace, 12, WireMaterial::Aluminium)) << single_frequency(14.15);
    QTest::newRow("custom ground and wire") << fixture_model(custom) << single_frequency(14.15, 21.5);
    QTest::newRow("director, odd digits")
        << QuadDesign{21.225, 0.0015, 1.7771234, 1.6912, 1.4142136} << options(21, 21.45, 4, kBoom);
    QTest::newRow("spacing 0") << QuadDesign{14.175, 0.001, 2.66, 2.8, 0} << single_frequency(14.175);
    QTest::newRow("negative spacing") << QuadDesign{14.175, 0.001, 2.66, 2.8, -2.1} << single_frequency(14.175);
}

void AntennaDeckTest::twoElementDecksEqualTheBuilders()
{
    QFETCH(QuadDesign, design);
    QFETCH(DeckOptions, deck);
    QCOMPARE(antenna_deck(antenna_of(design), observation_of(deck)), build_deck(design, deck));
}

void AntennaDeckTest::structuresEqualTheFixture()
{
    // tests/fixtures/README.md: three models at 14.175 MHz, 14.0 to 14.35 MHz in three points each.
    QList<DeckStructure> structures;
    for (const QuadDesign& d : {QuadDesign{14.175, 0.001, 2.662, 2.812, 2.995},
                                QuadDesign{14.175, 0.001, 2.662, 2.9, 2.5}, QuadDesign{14.175, 0.001, 2.7, 2.55, 2.0}})
        structures.append({antenna_of(d), observation_of(options(14.0, 14.35, 3, kBoom))});
    QCOMPARE(crlf_lines(antenna_structures(structures)), read_file(fixture_path("deck-structures-14.0-14.35.txt")));
}

void AntennaDeckTest::loopsAreTaggedInOrder()
{
    // Reflector, driven loop, director at 14.175 MHz: tags 1-4, 5-8, 9-12, fed on tag 5.
    Antenna a;
    a.radius = 0.001;
    a.installation = over(Ground::Good, 12);
    a.bands = {
        {14.175, {{LoopRole::Reflector, 2.75, -2.5}, {LoopRole::Driven, 2.5, 0}, {LoopRole::Director, 2.25, 2}}}};
    const QStringList deck = antenna_deck(a, band_observation(a, 0, 10));
    const QStringList gw = cards_named(deck, "GW");
    QCOMPARE(gw.size(), 12);
    QCOMPARE(deck.first(), QString("CM 3 el quad"));
    QCOMPARE(gw[0], QString("GW 1,11,-2.5 , 2.75 , 14.75 ,-2.5 ,-2.75 , 14.75 , 0.001 ,"));
    QCOMPARE(gw[5], QString("GW 6,11, 0 , 2.5 , 9.5 , 0 ,-2.5 , 9.5 , 0.001 ,"));
    QCOMPARE(gw[11], QString("GW 12,11, 2 , 2.25 , 9.75 , 2 , 2.25 , 14.25 , 0.001 ,"));
    QCOMPARE(cards_named(deck, "EX"), QStringList{"EX 0,5,6,0,1.0,0.0,"});
    QCOMPARE(cards_named(deck, "RP"), QStringList{"RP 0,1,2,1000,80,0,0,180,0,1000,"});
    QCOMPARE(cards_named(deck, "LD"), QStringList());
    QCOMPARE(loop_tag(a, 0, 2), 9);
    QCOMPARE(loop_tag(a, 0, 3), -1);
}

void AntennaDeckTest::nestedDeckEqualsOneWrittenByHand()
{
    // tests/fixtures/README.md: 20 m and 15 m loops on one spider in free
    // space, the driven loops in one plane, fed at 15 m over 21.0 to 21.45
    // MHz, the 20 m driven loop's feed open.
    Antenna a;
    a.radius = 0.001;
    a.bands = {{14.175, {{LoopRole::Reflector, 2.801, -3.2}, {LoopRole::Driven, 2.775, 0}}},
               {21.225, {{LoopRole::Reflector, 1.867, -2.1}, {LoopRole::Driven, 1.770, 0}}}};
    Observation observation = band_observation(a, 1);
    observation.frequencies = {21.0, 0.225, 3};
    observation.unused = {UnusedFeed::Open, {50, 0}};
    QCOMPARE(crlf_lines(antenna_deck(a, observation)), read_file(fixture_path("deck-nest-20-15-open.txt")));
}

void AntennaDeckTest::fullPrecisionKeepsCardsShortEnough()
{
    // A build off by random errors: every number of its loops at 16 or 17
    // significant digits. At 15 digits with the deck's spaces a card runs to
    // 160 characters, and nec2c refuses a card over 133.
    Antenna a;
    a.radius = 0.001;
    a.bands = {{14.175,
                {{LoopRole::Driven, 2.6431234567891234, -0.012345678901234567},
                 {LoopRole::Reflector, 2.8351234567891234, 3.8941234567891234}}}};
    const QStringList gw = cards_named(antenna_deck(a, band_observation(a, 0, 0)), "GW");
    QCOMPARE(gw.size(), 8);
    for (const QString& card : gw)
        QVERIFY2(card.size() <= 133, qPrintable(card));
    // Still the loops' numbers, to well under a micrometre: the driven
    // loop's plane and half side on its top wire, the reflector's on its own.
    const QStringList driven_top = gw[0].split(',');
    const QStringList reflector_top = gw[4].split(',');
    QVERIFY2(std::fabs(driven_top[2].toDouble() + 0.012345678901234567) < 1e-9, qPrintable(gw[0]));
    QVERIFY2(std::fabs(driven_top[3].toDouble() - 2.6431234567891234) < 1e-9, qPrintable(gw[0]));
    QVERIFY2(std::fabs(reflector_top[2].toDouble() - 3.8941234567891234) < 1e-9, qPrintable(gw[4]));
    QVERIFY2(std::fabs(reflector_top[3].toDouble() - 2.8351234567891234) < 1e-9, qPrintable(gw[4]));
}

void AntennaDeckTest::unusedFeeds_data()
{
    QTest::addColumn<int>("fed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<QStringList>("cards"); // LD and EX, in order
    // Band 0's driven loop is the second loop (tags 5-8), band 1's the fourth (tags 13-16).
    QTest::newRow("20 m fed, 15 m open") << 0 << int(UnusedFeed::Open) << 50.0 << 0.0
                                         << QStringList{"LD 4,13,6,6,1000000,0,", "EX 0,5,6,0,1.0,0.0,"};
    QTest::newRow("15 m fed, 20 m open") << 1 << int(UnusedFeed::Open) << 50.0 << 0.0
                                         << QStringList{"LD 4,5,6,6,1000000,0,", "EX 0,13,6,0,1.0,0.0,"};
    QTest::newRow("shorted") << 1 << int(UnusedFeed::Shorted) << 50.0 << 0.0 << QStringList{"EX 0,13,6,0,1.0,0.0,"};
    QTest::newRow("on 50 ohms") << 0 << int(UnusedFeed::Terminated) << 50.0 << 0.0
                                << QStringList{"LD 4,13,6,6,50,0,", "EX 0,5,6,0,1.0,0.0,"};
    QTest::newRow("on 75 - j12.5 ohms") << 1 << int(UnusedFeed::Terminated) << 75.0 << -12.5
                                        << QStringList{"LD 4,5,6,6,75,-12.5,", "EX 0,13,6,0,1.0,0.0,"};
}

void AntennaDeckTest::unusedFeeds()
{
    QFETCH(int, fed);
    QFETCH(int, kind);
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(QStringList, cards);
    const Antenna a = two_bands();
    Observation observation = band_observation(a, fed);
    observation.unused = {UnusedFeed(kind), {r, x}};
    const QStringList deck = antenna_deck(a, observation);
    QCOMPARE(deck.first(), QString("CM 2 el quad"));
    QCOMPARE(cards_named(deck, "GW").size(), 16);
    // The loads and the source come after the ground card, before the pattern.
    const qsizetype gn = deck.indexOf("GN -1,");
    QCOMPARE(deck.mid(gn + 1, cards.size()), cards);
    QCOMPARE(deck.at(gn - 1), QString("FR 0,1,0,0, %1 ,").arg(fed == 0 ? "14.175" : "21.225"));
    QCOMPARE(deck.last(), QString("EN"));
}

void AntennaDeckTest::portsAreExcitedInTurnAtEachFrequency()
{
    // Two bands of two loops (tags 1-4 20 m reflector, 5-8 20 m driven, 9-12
    // 15 m reflector, 13-16 15 m driven): the ports are the feeds (5 and 13,
    // their top wire's middle segment 6), then every loop's bottom (the
    // second wire of each loop: 2, 6, 10, 14).
    const Antenna a = two_bands();
    const QList<PortSegment> ports = antenna_ports(a);
    QCOMPARE(ports, (QList<PortSegment>{{5, 6}, {13, 6}, {2, 6}, {6, 6}, {10, 6}, {14, 6}}));
    QCOMPARE(feed_port(a, 1), 1);
    QCOMPARE(loop_port(a, 1, 0), 4);
    QCOMPARE(loop_port(a, 1, 2), -1);

    Observation observation = band_observation(a, 1);
    observation.frequencies = {21.0, 0.45, 2};
    observation.unused = {UnusedFeed::Terminated, {50, 0}};
    observation.ports = ports;
    const QStringList deck = antenna_deck(a, observation);
    // The ground and the other band's load before the first frequency card;
    // one frequency card a frequency, each followed by six excitations of six
    // sources (1 V on one port, a short's 1E-20 V on the others) and the
    // pattern card.
    const qsizetype gn = deck.indexOf("GN -1,");
    QCOMPARE(deck.at(gn + 1), QString("LD 4,5,6,6,50,0,"));
    QCOMPARE(cards_named(deck, "FR"), (QStringList{"FR 0,1,0,0, 21 ,", "FR 0,1,0,0, 21.45 ,"}));
    QCOMPARE(cards_named(deck, "EX").size(), 2 * 6 * 6);
    QCOMPARE(cards_named(deck, "RP").size(), 2 * 6);
    const qsizetype fr = deck.indexOf("FR 0,1,0,0, 21.45 ,");
    QVERIFY(fr > gn + 1);
    for (int k = 0; k < 6; ++k) {
        for (int j = 0; j < 6; ++j)
            QCOMPARE(deck.at(fr + 1 + 7 * k + j),
                     QString("EX 0,%1,6,0,%2,0.0,").arg(ports[j].tag).arg(j == k ? "1.0" : "1E-20"));
        QCOMPARE(deck.at(fr + 7 + 7 * k), QString("RP 0,1,2,1000,90,0,0,180,0,1000,"));
    }
    QCOMPARE(deck.last(), QString("EN"));
}

void AntennaDeckTest::loadsFollowTheWireMaterial()
{
    // Over salt water with copper wire: the ground card, the material's load
    // on every segment, then the open feed's load.
    Antenna a = two_bands(over(Ground::SaltWater, 10, WireMaterial::Copper));
    Observation observation = band_observation(a, 0);
    observation.unused.kind = UnusedFeed::Open;
    const QStringList deck = antenna_deck(a, observation);
    const qsizetype ge = deck.indexOf("GE 1,");
    QVERIFY(ge > 0);
    QCOMPARE(deck.mid(ge + 1),
             (QStringList{"PT -1,", "FR 0,1,0,0, 14.175 ,", "GN 0,0,0,0,81,5,", "LD 5,0,0,0,58000000,",
                          "LD 4,13,6,6,1000000,0,", "EX 0,5,6,0,1.0,0.0,", "RP 0,1,2,1000,90,0,0,180,0,1000,", "EN"}));
    // The loops stand at the installation's height: the 20 m reflector's top at 10 + 2.81.
    QCOMPARE(deck.at(2), QString("GW 1,11,-2.5 , 2.81 , 12.81 ,-2.5 ,-2.81 , 12.81 , 0.001 ,"));
}

QTEST_GUILESS_MAIN(AntennaDeckTest)
#include "test_antenna_deck.moc"
