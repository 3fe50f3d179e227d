/*
 * Checks that ground, height and wire material turn into the right deck cards, and that the cards
 * turn back into the same installation. The forward tests put a row's Installation into the fixed
 * fixture_model, run build_deck and compare card text. The backward tests give
 * installation_from_cards either a freshly built deck or cards written by hand, and look at the
 * optional it returns. Text is compared exactly, so the blanks, commas and number format of a card
 * are part of what is pinned.
 */
#include "base/text_file.h"
#include "design_testing.h"
#include "nec/deck_builder.h"
#include "nec/installation_cards.h"
#include "test_support.h"

#include <QtTest>

namespace {

// The Pre-calc model at 14.15 MHz that the fixture decks were written for.
QuadDesign fixture_model(const Installation& installation = Installation())
{
    // The values are positional, so their order matters. After the frequency they show up in the
    // GW cards as wire radius 0.001, half sides 2.667 and 2.816, and the second loop's x position
    // 3.001.
    return QuadDesign{14.15, 0.001, 2.667, 2.816, 3.001, installation};
}

} // namespace

// Qt Test runs a slot once for each row that its partner ending in _data adds, so the column names
// there must match the QFETCH names here.
class InstallationCardsTest : public QObject {
    Q_OBJECT
private slots:
    void plainInstallationKeepsEveryDeck_data();
    void plainInstallationKeepsEveryDeck();
    void cardsOfEachInstallation_data();
    void cardsOfEachInstallation();
    void loopsCentredAtTheHeight();
    void cardsReadBack_data();
    void cardsReadBack();
    void deckWithoutCardsIsFreeSpace();
    void unreadableCards_data();
    void unreadableCards();
};

void InstallationCardsTest::plainInstallationKeepsEveryDeck_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("pattern_cuts");
    QTest::newRow("one frequency") << "deck-14.15.txt" << false;
    QTest::newRow("pattern") << "deck-pattern-14.15.txt" << true;
}

void InstallationCardsTest::plainInstallationKeepsEveryDeck()
{
    QFETCH(QString, fixture);
    QFETCH(bool, pattern_cuts);
    // Free space and lossless wire: a height or custom ground set aside for
    // later changes no byte.
    Installation plain;
    // These three values differ from what a plain deck could show, so a builder that let one leak
    // into a card would break the byte comparison below.
    plain.height = 30;
    plain.permittivity = 2;
    plain.model = GroundModel::Sommerfeld;
    DeckOptions options = single_frequency(14.15);
    if (pattern_cuts)
        options.cuts = {azimuth_cut(), vertical_plane_cut()};
    // build_deck returns separate lines; they are joined with CR LF because the fixture is read as
    // raw bytes, line ends included.
    QCOMPARE(crlf_lines(build_deck(fixture_model(plain), options)), read_file(fixture_path(fixture)));
}

void InstallationCardsTest::cardsOfEachInstallation_data()
{
    QTest::addColumn<Installation>("installation");
    QTest::addColumn<QStringList>("cards"); // from the geometry's end to the excitation
    QTest::newRow("perfect ground") << over(
        Ground::Perfect, 12) << QStringList{"GE 1,", "PT -1,", "FR 0,1,0,0, 14.15 ,", "GN 1,", "EX 0,1,6,0,1.0,0.0,"};
    // A real ground adds its permittivity and conductivity to the GN card, here 13 and 0.005,
    // while perfect ground ends after the type.
    QTest::newRow("average ground") << over(Ground::Average, 12)
                                    << QStringList{"GE 1,", "PT -1,", "FR 0,1,0,0, 14.15 ,", "GN 0,0,0,0,13,0.005,",
                                                   "EX 0,1,6,0,1.0,0.0,"};
    // The Sommerfeld model changes the GN type from 0 to 2 and leaves the other fields alone. A
    // lossy wire adds one LD 5 card, which goes between GN and EX.
    Installation sommerfeld = over(Ground::SaltWater, 12, WireMaterial::Copper);
    sommerfeld.model = GroundModel::Sommerfeld;
    QTest::newRow("salt water, Sommerfeld, copper") << sommerfeld << QStringList{"GE 1,",
                                                                                 "PT -1,",
                                                                                 "FR 0,1,0,0, 14.15 ,",
                                                                                 "GN 2,0,0,0,81,5,",
                                                                                 "LD 5,0,0,0,58000000,",
                                                                                 "EX 0,1,6,0,1.0,0.0,"};
    // Free space needs GE 0 together with GN -1, and the height of 12 leaves no trace in these
    // cards.
    QTest::newRow("free space, aluminium")
        << over(Ground::FreeSpace, 12, WireMaterial::Aluminium)
        << QStringList{
               "GE 0,", "PT -1,", "FR 0,1,0,0, 14.15 ,", "GN -1,", "LD 5,0,0,0,35000000,", "EX 0,1,6,0,1.0,0.0,"};
    Installation custom = over(Ground::Custom, 12, WireMaterial::Custom);
    custom.permittivity = 7.5;
    custom.conductivity = 0.0025;
    // Given as 1.5e6 but expected as 1500000 in the card: the conductivity is written out without
    // an exponent.
    custom.wire_conductivity = 1.5e6;
    QTest::newRow("custom ground and wire") << custom << QStringList{"GE 1,",
                                                                     "PT -1,",
                                                                     "FR 0,1,0,0, 14.15 ,",
                                                                     "GN 0,0,0,0,7.5,0.0025,",
                                                                     "LD 5,0,0,0,1500000,",
                                                                     "EX 0,1,6,0,1.0,0.0,"};
}

void InstallationCardsTest::cardsOfEachInstallation()
{
    QFETCH(Installation, installation);
    QFETCH(QStringList, cards);
    const QStringList deck = build_deck(fixture_model(installation), single_frequency(14.15));
    // Index 10 is the GE card: two lines come first, then the eight GW wires of the two loops at 2
    // to 9.
    QCOMPARE(deck.mid(10, cards.size()), cards);
    // The total catches a stray or doubled card outside the compared stretch; only the LD card of
    // a lossy wire may make it 18.
    QCOMPARE(deck.size(), 17 + (installation.lossy_wire() ? 1 : 0));
    QCOMPARE(deck.last(), QString("EN"));
}

void InstallationCardsTest::loopsCentredAtTheHeight()
{
    // 12 m up: the driven loop's top at 12 + 2.667, its bottom at 12 - 2.667.
    const QStringList deck = build_deck(fixture_model(over(Ground::Good, 12)), single_frequency(14.15));
    QCOMPARE(deck.at(2), QString("GW 1,11,0, 2.667 , 14.667 ,0,-2.667 , 14.667 , 0.001 ,"));
    QCOMPARE(deck.at(3), QString("GW 2,11,0, 2.667 , 9.333 ,0,-2.667 , 9.333 , 0.001 ,"));
    // Wire 6 is the bottom of the second loop: 12 - 2.816 = 9.184. Both loops share one centre
    // height although their sizes differ.
    QCOMPARE(deck.at(7), QString("GW 6,11, 3.001 , 2.816 , 9.184 , 3.001 ,-2.816 , 9.184 , 0.001 ,"));
    // In free space the height setting is not used: half a wavelength, as always.
    const QStringList free = build_deck(fixture_model(over(Ground::FreeSpace, 12)), single_frequency(14.15));
    // Half a wavelength is 150 / 14.15 = 10.6007 m, and the driven loop's top lies 2.667 above
    // that, at 13.2677.
    QCOMPARE(free.at(2), QString("GW 1,11,0, 2.667 , 13.2677067137809 ,0,-2.667 , 13.2677067137809 , 0.001 ,"));
}

void InstallationCardsTest::cardsReadBack_data()
{
    QTest::addColumn<Installation>("installation");
    QTest::newRow("plain") << Installation();
    QTest::newRow("perfect ground") << over(Ground::Perfect, 7.25);
    QTest::newRow("very poor, copper") << over(Ground::VeryPoor, 21.2, WireMaterial::Copper);
    QTest::newRow("fresh water, aluminium") << over(Ground::FreshWater, 10, WireMaterial::Aluminium);
    Installation sommerfeld = over(Ground::VeryGood, 15.5);
    sommerfeld.model = GroundModel::Sommerfeld;
    QTest::newRow("very good, Sommerfeld") << sommerfeld;
    Installation custom = over(Ground::Custom, 9.8765, WireMaterial::Custom);
    custom.permittivity = 7.5;
    custom.conductivity = 0.0025;
    custom.wire_conductivity = 1.5e6;
    QTest::newRow("custom") << custom;
    QTest::newRow("free space, copper") << over(Ground::FreeSpace, 0, WireMaterial::Copper);
}

void InstallationCardsTest::cardsReadBack()
{
    QFETCH(Installation, installation);
    const std::optional<Installation> read =
        installation_from_cards(build_deck(fixture_model(installation), single_frequency(14.15)));
    // A failed QVERIFY leaves the slot, so the optional is not dereferenced when it is empty.
    QVERIFY(read);
    QVERIFY(*read == installation);
    // Without a ground the height cannot be told from the setting, so reading gives the default
    // one, whatever the row was built with.
    QCOMPARE(read->height, installation.over_ground() ? installation.height : Installation().height);
}

void InstallationCardsTest::deckWithoutCardsIsFreeSpace()
{
    const QStringList lines = QString::fromLatin1(read_file(fixture_path("deck-14.15.txt"))).split("\r\n");
    const std::optional<Installation> read = installation_from_cards(lines);
    QVERIFY(read);
    QVERIFY(read->plain());
    // Another solver's loads (an LD 0 series RLC) are not the wire's material.
    const std::optional<Installation> other = installation_from_cards(
        {"LD 0,1,6,6,10,0,0,", "GN 1,", "GW 1,11,0,1,12,0,-1,12,.001,", "GW 2,11,0,1,8,0,-1,8,.001,"});
    QVERIFY(other);
    QCOMPARE(other->material, WireMaterial::Perfect);
    QCOMPARE(other->ground, Ground::Perfect);
    // The height is the middle between wire 1 at 12 and wire 2 at 8: (12 + 8) / 2 = 10.
    QCOMPARE(other->height, 10.0);
}

void InstallationCardsTest::unreadableCards_data()
{
    QTest::addColumn<QStringList>("cards");
    // This pair of loops reads well in the test above, so in the rows that use both the last card
    // alone must cause the refusal.
    const QString gw1 = "GW 1,11,0,1,12,0,-1,12,.001,";
    const QString gw2 = "GW 2,11,0,1,8,0,-1,8,.001,";
    QTest::newRow("ground without its values") << QStringList{gw1, gw2, "GN 0,"};
    QTest::newRow("unknown ground type") << QStringList{gw1, gw2, "GN 3,0,0,0,13,0.005,"};
    QTest::newRow("letters for the permittivity") << QStringList{gw1, gw2, "GN 2,0,0,0,abc,0.005,"};
    QTest::newRow("wire load without conductivity") << QStringList{gw1, gw2, "LD 5,0,0,0,"};
    // A ground makes the height matter, and with no GW cards there is nothing to take it from.
    QTest::newRow("over a ground, no loops") << QStringList{"GN 1,"};
    // 1e999 is beyond the range of a double, so no finite height can come out of it.
    QTest::newRow("over a ground, 1e999 high") << QStringList{"GW 1,11,0,1,1e999,0,-1,1e999,.001,", gw2, "GN 1,"};
}

void InstallationCardsTest::unreadableCards()
{
    QFETCH(QStringList, cards);
    // One bad card makes the whole result empty; falling back to a default installation would hide
    // the error.
    QVERIFY(!installation_from_cards(cards));
}

QTEST_GUILESS_MAIN(InstallationCardsTest)
#include "test_installation_cards.moc"
