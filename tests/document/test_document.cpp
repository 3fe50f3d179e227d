// The document: one antenna value, what the boxes show of it, and a signal
// for every change of value and none without one.
#include "antenna_testing.h"
#include "document/document.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QuadDesign kTwenty{14.175, 0.001, 2.662, 2.812, 2.995};

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void aChangeOfValueIsSignalledOnce();
    void theBoxesChangeTheShownBandAlone();
    void theShownDesignOfAnAntennaOfOtherShape();
    void figuresAreSignalledWhenTheyChange();
    void theBoxesKeepTheOtherLoopsOfTheirBand();
    void anOpenedAntennaShowsTheFirstBandTheBoxesCanShow();
};

void DocumentTest::aChangeOfValueIsSignalledOnce()
{
    Document document;
    QSignalSpy changed(&document, &Document::antennaChanged);
    document.set_shown_design(kTwenty);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(document.antenna(), antenna_of(kTwenty));
    QCOMPARE(changed.last().at(0).value<Antenna>(), antenna_of(kTwenty));
    document.set_shown_design(kTwenty); // the same value again: a box retyped to the same number
    QCOMPARE(changed.size(), 1);
    QuadDesign longer = kTwenty;
    longer.driven = 2.7;
    document.set_shown_design(longer);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(document.shown_design()->driven, 2.7);
    QuadDesign installed = longer;
    installed.installation.ground = Ground::Average;
    installed.installation.height = 15;
    document.set_shown_design(installed); // the installation is part of the value
    QCOMPARE(changed.size(), 3);
    QCOMPARE(document.antenna().installation, installed.installation);
}

void DocumentTest::theBoxesChangeTheShownBandAlone()
{
    Document document;
    document.set_antenna(two_bands());
    QCOMPARE(document.shown_band(), 0);
    QuadDesign boxes = *document.shown_design();
    QCOMPARE(boxes.frequency, 14.175);
    QCOMPARE(boxes.spacing, 2.5);
    boxes.second = 2.9;
    document.set_shown_design(boxes);
    QCOMPARE(document.antenna().bands.size(), 2);
    QCOMPARE(document.antenna().bands[1], two_bands().bands[1]); // the 15 m loops untouched
    QCOMPARE(document.shown_design()->second, 2.9);
}

void DocumentTest::theShownDesignOfAnAntennaOfOtherShape()
{
    Document document;
    QVERIFY(!document.shown_design()); // nothing yet
    Antenna three = two_bands();
    three.bands.removeLast();
    three.bands[0].loops.append({LoopRole::Director, 2.55, 2.0});
    document.set_antenna(three);
    QVERIFY(!document.shown_design()); // three loops are not the two-element model
    QCOMPARE(document.antenna(), three);
}

void DocumentTest::figuresAreSignalledWhenTheyChange()
{
    Document document;
    QSignalSpy changed(&document, &Document::figuresChanged);
    const ShownFigures run{std::complex<double>(120.65, -0.53), false, Installation()};
    document.set_figures(run);
    QCOMPARE(changed.size(), 1);
    document.set_figures(run); // a result box rewritten with the same number
    QCOMPARE(changed.size(), 1);
    ShownFigures typed = run;
    typed.of_earlier_model = true; // an input typed since: the same impedance, of an earlier model
    document.set_figures(typed);
    QCOMPARE(changed.size(), 2);
    QVERIFY(changed.last().at(0).value<ShownFigures>().of_earlier_model);
    document.set_figures({});
    QCOMPARE(changed.size(), 3);
    QVERIFY(!document.figures().feed);
}

void DocumentTest::theBoxesKeepTheOtherLoopsOfTheirBand()
{
    // Typed values change the boxes' two loops in place: the directors stay,
    // and so does the side of the boom each loop stands on.
    Document document;
    Antenna antenna = two_bands();
    antenna.bands[0].loops << QuadLoop{LoopRole::Director, 2.55, 2.2};
    document.set_antenna(antenna);
    QuadDesign boxes{14.175, 0.001, 2.66, 2.81, 2.5};
    boxes.second = 2.9;
    boxes.spacing = 2.6;
    document.set_shown_design(boxes);
    QCOMPARE(
        document.antenna().bands[0].loops,
        (QList<QuadLoop>{{LoopRole::Reflector, 2.9, -2.6}, {LoopRole::Driven, 2.66, 0}, antenna.bands[0].loops[2]}));
    QCOMPARE(document.antenna().bands[1], antenna.bands[1]);
}

void DocumentTest::anOpenedAntennaShowsTheFirstBandTheBoxesCanShow()
{
    Document document;
    Antenna antenna = two_bands();
    antenna.bands[0].loops = {{LoopRole::Driven, 2.66, 0}}; // a lone driven loop
    document.set_antenna(antenna);
    QCOMPARE(document.shown_band(), 1);
    QCOMPARE(document.shown_design()->frequency, 21.225);
    // The boxes' values go to that band.
    QuadDesign boxes = *document.shown_design();
    boxes.driven = 1.8;
    document.set_shown_design(boxes);
    QCOMPARE(document.antenna().bands[1].loops[1].half_side, 1.8);
    QCOMPARE(document.antenna().bands[0], antenna.bands[0]);
}

QTEST_GUILESS_MAIN(DocumentTest)
#include "test_document.moc"
