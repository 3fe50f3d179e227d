// The two loops of a band the main window's boxes show, the boxes' values
// put back into the antenna, and the words that say which band they show.
#include "antenna_testing.h"
#include "design/band_view.h"

#include <QtTest>

// Test data columns hold their values as metatypes, and the band words test has a whole Antenna in
// one.
Q_DECLARE_METATYPE(Antenna)

class BandViewTest : public QObject {
    Q_OBJECT
private slots:
    void theBoxesShowTheDrivenLoopAndTheReflector_data();
    void theBoxesShowTheDrivenLoopAndTheReflector();
    void theBoxesValuesChangeTheirTwoLoopsAlone();
    void wordsSayWhichBandTheBoxesShow_data();
    void wordsSayWhichBandTheBoxesShow();
};

// The expected numbers are indexes into the band's loop list, so each row also fixes how the
// list's order counts.
void BandViewTest::theBoxesShowTheDrivenLoopAndTheReflector_data()
{
    QTest::addColumn<AntennaBand>("band");
    QTest::addColumn<int>("driven");
    QTest::addColumn<int>("second"); // -1: no view
    const QuadLoop reflector{LoopRole::Reflector, 2.8, -2.5};
    const QuadLoop driven{LoopRole::Driven, 2.66, 0};
    const QuadLoop director{LoopRole::Director, 2.55, 2.2};
    const QuadLoop far_director{LoopRole::Director, 2.5, 1.0};
    // Roles decide, not places in the list: the driven loop is found at 1 and the reflector at 2,
    // behind a director.
    QTest::newRow("reflector after the directors") << AntennaBand{14.175, {director, driven, reflector}} << 1 << 2;
    // Without a reflector the first director in list order is taken, not the nearest one:
    // far_director stands at 1.0 m and director at 2.2 m, yet index 1 is expected.
    QTest::newRow("no reflector: the first director")
        << AntennaBand{14.175, {driven, director, far_director}} << 0 << 1;
    QTest::newRow("a lone driven loop") << AntennaBand{14.175, {driven}} << 0 << -1;
    // A reflector and a director are not enough: with no driven loop there is no view at all.
    QTest::newRow("no driven loop") << AntennaBand{14.175, {reflector, director}} << -1 << -1;
}

void BandViewTest::theBoxesShowTheDrivenLoopAndTheReflector()
{
    QFETCH(AntennaBand, band);
    QFETCH(int, driven);
    QFETCH(int, second);
    const std::optional<BandView> view = band_view(band);
    // A second of -1 stands for an empty optional, so the indexes are compared only when a view
    // exists.
    QCOMPARE(bool(view), second >= 0);
    if (view) {
        QCOMPARE(view->driven, driven);
        QCOMPARE(view->second, second);
    }
}

// Takes a band's values out with band_view_design, puts them back with with_band_view, first
// unchanged and then edited, and checks that nothing else in the antenna moves.
void BandViewTest::theBoxesValuesChangeTheirTwoLoopsAlone()
{
    Antenna antenna = two_bands();
    // A position with no short decimal form would show rounding if the director were rewritten on
    // the way.
    antenna.bands[1].loops << QuadLoop{LoopRole::Director, 1.7, 1.3333333333333333};
    antenna.bands[1].loops[1].position = 0.1; // the driven loop off the hub
    const std::optional<QuadDesign> shown = band_view_design(antenna, 1);
    QVERIFY(shown);
    QCOMPARE(shown->frequency, 21.225);
    QCOMPARE(shown->radius, 0.001);
    QCOMPARE(shown->driven, 1.77);
    QCOMPARE(shown->second, 1.87);
    // The spacing is the distance between the two loops, not the reflector's distance from the
    // hub: 0.1 - (-1.7) = 1.8.
    QCOMPARE(shown->spacing, 1.8);

    // The same values give the same antenna, to the last bit of every position.
    QCOMPARE(with_band_view(antenna, 1, *shown), antenna);

    // A longer spacing moves the reflector further behind the driven loop; the
    // director and the other band stay.
    QuadDesign typed = *shown;
    typed.spacing = 2.0;
    typed.second = 1.9;
    typed.frequency = 21.2;
    // The radius belongs to the whole antenna, unlike the frequency, which belongs to the band.
    // The first band can therefore still compare equal below.
    typed.radius = 0.0012;
    const Antenna changed = with_band_view(antenna, 1, typed);
    QCOMPARE(changed.bands[0], antenna.bands[0]);
    QCOMPARE(changed.bands[1].frequency, 21.2);
    QCOMPARE(changed.radius, 0.0012);
    // The driven loop keeps its place at 0.1 m and the reflector is measured from there, so it
    // lands at -1.9 m, not at -2.0 m.
    QCOMPARE(changed.bands[1].loops[0], (QuadLoop{LoopRole::Reflector, 1.9, 0.1 - 2.0}));
    QCOMPARE(changed.bands[1].loops[1], (QuadLoop{LoopRole::Driven, 1.77, 0.1}));
    QCOMPARE(changed.bands[1].loops[2], antenna.bands[1].loops[2]);

    // A band the boxes cannot show is left as it was.
    Antenna lone = antenna;
    lone.bands[1].loops = {{LoopRole::Driven, 1.77, 0}};
    // typed still carries the new spacing, frequency and radius, so the antenna stays equal only
    // if none of them is taken over.
    QCOMPARE(with_band_view(lone, 1, typed), lone);
    QCOMPARE(first_viewable_band(lone), 0);
    // With the lone driven loop now first, the search has to pass over band 0 and answer 1.
    std::swap(lone.bands[0], lone.bands[1]);
    QCOMPARE(first_viewable_band(lone), 1);
}

// The band column counts from 0, while the number that ends each sentence is a total: of bands
// when there are several, of loops when there is one band.
void BandViewTest::wordsSayWhichBandTheBoxesShow_data()
{
    QTest::addColumn<Antenna>("antenna");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("words");
    Antenna three_bands = two_bands();
    three_bands.bands << AntennaBand{28.5, {{LoopRole::Reflector, 1.3, -1.0}, {LoopRole::Driven, 1.24, 0}}};
    Antenna with_directors = two_bands();
    with_directors.bands[1].loops << QuadLoop{LoopRole::Director, 1.7, 1.3};
    // One band of two loops is all on show, so there is nothing to explain and the words are
    // empty.
    QTest::newRow("the two-element model")
        << antenna_of(QuadDesign(14.15, 0.001, 2.667, 2.816, 3.001)) << 0 << QString();
    QTest::newRow("the first of two bands") << two_bands() << 0 << "The boxes show the 14.175 MHz band of 2.";
    QTest::newRow("the last of three bands") << three_bands << 2 << "The boxes show the 28.5 MHz band of 3.";
    // Here both things are left out of the boxes, a band and a loop, so the sentence names the two
    // loops as well as the band.
    QTest::newRow("a band of three loops")
        << with_directors << 1 << "The boxes show the driven loop and reflector of the 21.225 MHz band of 2.";
    QTest::newRow("one band of three loops")
        << three_loops() << 0 << "The boxes show the driven loop and reflector of 3 loops.";
}

void BandViewTest::wordsSayWhichBandTheBoxesShow()
{
    QFETCH(Antenna, antenna);
    QFETCH(int, band);
    QFETCH(QString, words);
    QCOMPARE(band_view_words(antenna, band), words);
}

QTEST_GUILESS_MAIN(BandViewTest)
#include "test_band_view.moc"
