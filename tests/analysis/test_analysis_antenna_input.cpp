// The analysis of a whole antenna refuses what cannot run, each problem at
// its field, and starts nothing: a band that is not there, a loop the deck
// cannot hold, a range the sweep cannot take.
#include "analysis/analysis_engine.h"
#include "analysis/analysis_input.h"
#include "antenna_testing.h"

#include <QtTest>

class AnalysisAntennaInputTest : public QObject {
    Q_OBJECT
private slots:
    void badInputRunsNothing_data();
    void badInputRunsNothing();
};

void AnalysisAntennaInputTest::badInputRunsNothing_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("half_side"); // of the 15 m reflector
    QTest::addColumn<double>("stop");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("sentence"); // the first problem holds it
    const int model = int(AnalysisField::Model);
    QTest::newRow("no third band") << 2 << 1.87 << 21.5 << model << "The antenna has no band 3 to feed.";
    QTest::newRow("loop of no size") << 1 << 0.0 << 21.5 << model << "half side";
    QTest::newRow("touching loops") << 0 << 1.77 << 21.5 << model << "touch";
    QTest::newRow("stop below start") << 1 << 1.87 << 20.0 << int(AnalysisField::Stop)
                                      << "The stop frequency must be above the start frequency (21 MHz).";
}

void AnalysisAntennaInputTest::badInputRunsNothing()
{
    QFETCH(int, band);
    QFETCH(double, half_side);
    QFETCH(double, stop);
    QFETCH(int, field);
    QFETCH(QString, sentence);
    Antenna antenna = two_bands();
    antenna.bands[1].loops[0].half_side = half_side;
    antenna.bands[1].loops[0].position = half_side == 1.77 ? 0 : -1.7; // on the driven loop
    AnalysisOptions options = default_options(21);
    options.start = 21;
    options.stop = stop;
    SolverSettings nowhere;
    nowhere.program = QStringLiteral("/nonexistent/nec2c"); // would fail, were it started
    AnalysisEngine engine;
    const QList<InputProblem> problems = engine.start(antenna, band, options, nowhere);
    QVERIFY(!problems.isEmpty());
    QCOMPARE(int(problems.first().field), field);
    QVERIFY2(problems.first().sentence.contains(sentence), qPrintable(problems.first().sentence));
    QVERIFY(!engine.running());
    QVERIFY(engine.folder().isEmpty());
}

QTEST_GUILESS_MAIN(AnalysisAntennaInputTest)
#include "test_analysis_antenna_input.moc"
