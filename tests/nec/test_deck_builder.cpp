#include "base/text_file.h"
#include "nec/deck_builder.h"
#include "nec/quad_cards.h"
#include "nec/structure_deck.h"
#include "test_support.h"

#include <QtTest>

namespace {

// The Pre-calc model at 14.15 MHz that the fixture decks were written for.
QuadDesign fixture_model()
{
    return QuadDesign{14.15, 0.001, 2.667, 2.816, 3.001};
}

} // namespace

class DeckBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void decksEqualTheFixtures_data();
    void decksEqualTheFixtures();
    void boomCardIsTheEvaluationsCard();
    void heightIsHalfAWavelengthOfTheDesignFrequency();
    void structuresInOneDeck();
    void oneStructureIsItsOwnDeck();
};

void DeckBuilderTest::decksEqualTheFixtures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stop");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("pattern_cuts"); // else the two directions along the boom
    QTest::newRow("one frequency") << QString("deck-14.15.txt") << 14.15 << 14.15 << 1 << false;
    // 13.8 to 14.5 MHz in 11 points: the step written as 0.07, although
    // (14.5 - 13.8) / 10 is 0.069999999999999923 in binary.
    QTest::newRow("sweep") << QString("deck-sweep-13.8-14.5.txt") << 13.8 << 14.5 << 11 << false;
    QTest::newRow("pattern") << QString("deck-pattern-14.15.txt") << 14.15 << 14.15 << 1 << true;
}

void DeckBuilderTest::decksEqualTheFixtures()
{
    QFETCH(QString, fixture);
    QFETCH(double, start);
    QFETCH(double, stop);
    QFETCH(int, count);
    QFETCH(bool, pattern_cuts);
    DeckOptions options;
    options.frequencies = linear_steps(start, stop, count);
    options.cuts =
        pattern_cuts ? QList<PatternCut>{azimuth_cut(), vertical_plane_cut()} : QList<PatternCut>{boom_directions()};
    QCOMPARE(crlf_lines(build_deck(fixture_model(), options)), read_file(fixture_path(fixture)));
}

void DeckBuilderTest::boomCardIsTheEvaluationsCard()
{
    QCOMPARE(pattern_card(boom_directions()), QString::fromLatin1(kBoomPatternCard));
    QCOMPARE(build_deck(fixture_model(), single_frequency(14.15)).at(15), QString::fromLatin1(kBoomPatternCard));
}

void DeckBuilderTest::heightIsHalfAWavelengthOfTheDesignFrequency()
{
    // 15 MHz: wavelength 20 m, so the loops are centred 10 m up, whatever the
    // frequencies the deck then steps through.
    const QuadDesign g{15, 0.001, 2.5, 2.75, 3};
    QCOMPARE(g.height(), 10.0);
    DeckOptions options;
    options.frequencies = FrequencySteps{14, 0.5, 3};
    options.cuts = {boom_directions()};
    const QStringList lines = build_deck(g, options);
    QCOMPARE(lines.at(2), QString("GW 1,11,0, 2.5 , 12.5 ,0,-2.5 , 12.5 , 0.001 ,"));
    QCOMPARE(lines.at(12), QString("FR 0,3,0,0, 14 , 0.5 ,"));
}

void DeckBuilderTest::structuresInOneDeck()
{
    // tests/fixtures/README.md: three models at 14.175 MHz, 14.0 to 14.35 MHz
    // in three points each, an NX card after the first two.
    DeckOptions options;
    options.frequencies = linear_steps(14.0, 14.35, 3);
    options.cuts = {boom_directions()};
    QList<QStringList> decks;
    for (const QuadDesign& d : {QuadDesign{14.175, 0.001, 2.662, 2.812, 2.995},
                                QuadDesign{14.175, 0.001, 2.662, 2.9, 2.5}, QuadDesign{14.175, 0.001, 2.7, 2.55, 2.0}})
        decks << build_deck(d, options);
    const QStringList cards = structure_deck(decks);
    QCOMPARE(crlf_lines(cards), read_file(fixture_path("deck-structures-14.0-14.35.txt")));
    QCOMPARE(cards.count("NX"), 2);
    QCOMPARE(cards.count("EN"), 1);
    QCOMPARE(cards.last(), QString("EN"));
}

void DeckBuilderTest::oneStructureIsItsOwnDeck()
{
    const QStringList deck = build_deck(fixture_model(), single_frequency(14.15));
    QCOMPARE(structure_deck({deck}), deck);
}

QTEST_GUILESS_MAIN(DeckBuilderTest)
#include "test_deck_builder.moc"
