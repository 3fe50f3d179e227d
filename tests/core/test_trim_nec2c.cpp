// The trim advice against nec2c: a loop built off by a known amount is
// "measured" through the solver and a Touchstone file, and the advice must
// take that amount back. (The arithmetic of the advice: test_trim.)
#include "analysis/analysis_engine.h"
#include "analysis/trim_engine.h"
#include "test_support.h"

#include <QtTest>

#include <cmath>

namespace {

QuadDesign precalc_model()
{
    return QuadDesign{14.15, 0.001, 2.667, 2.816, 3.001};
}

SolverSettings nec2c()
{
    SolverSettings solver;
    solver.program = real_solver();
    return solver;
}

// The modelled sweep of the design, as the analysis window runs it.
AnalysisResult modelled_sweep(const QuadDesign& model, double start = 0, double stop = 0)
{
    AnalysisOptions options = default_options(14.15);
    if (start > 0) {
        options.start = start;
        options.stop = stop;
    }
    options.pattern = false;
    return run_analysis(model, options, nec2c()).result;
}

// A measurement made from a model: its sweep written as a Touchstone file
// and read back as a measured file is.
QList<ImpedancePoint> measured_from(const QuadDesign& model, double start = 0, double stop = 0)
{
    return parse_touchstone(sweep_touchstone(modelled_sweep(model, start, stop))).points;
}

} // namespace

class TrimNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void aLoopOnePercentLongerIsTrimmedBack();
    void aLoopFarOffIsTrimmedBack_data();
    void aLoopFarOffIsTrimmedBack();
    void aMeasurementWithoutResonance();
};

void TrimNec2cTest::aLoopOnePercentLongerIsTrimmedBack()
{
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    // The antenna "as built" has its driven loop 1 % longer than the model:
    // 2 x 2.667 m x 1 % = 5.33 cm more on each side. Measured through nec2c
    // and a Touchstone file, the advice is to take that off again. The
    // Pre-calc model itself resonates about 4 kHz above 14.15 MHz, worth
    // about 1.5 mm of side, which the advice also takes in.
    const QuadDesign model = precalc_model();
    QuadDesign built = model;
    built.driven *= 1.01;
    const QList<ImpedancePoint> measured = measured_from(built);
    QCOMPARE(measured.size(), 41);
    const AnalysisResult modelled = modelled_sweep(model);
    TrimEngine engine;
    QSignalSpy finished(&engine, &TrimEngine::finished);
    engine.start(modelled, measured, LengthUnits::Metres, nec2c());
    QVERIFY(finished.wait(30000));
    const TrimAdvice& advice = engine.advice();
    qInfo("%d solver runs: %s", engine.solver_runs(), qPrintable(advice.sentence));
    // The first two runs, then a few to pin down both lengths.
    QVERIFY(engine.solver_runs() > 2 && engine.solver_runs() <= 2 * kTrimMaxRounds);
    QVERIFY2(advice.side_change, qPrintable(advice.sentence));
    const double one_percent = -0.01 * 2 * model.driven;
    QVERIFY2(
        qAbs(*advice.side_change - one_percent) < 0.003,
        qPrintable(QString("%1 m against %2 m: %3").arg(*advice.side_change).arg(one_percent).arg(advice.sentence)));
    QVERIFY(*advice.measured < *advice.model);
    QVERIFY(advice.sentence.contains("shorten each side of the driven loop by 5."));
}

void TrimNec2cTest::aLoopFarOffIsTrimmedBack_data()
{
    // How far the driven loop was built off; its resonance moves about 0.6
    // times that for a longer loop and 1.6 times for a shorter one.
    QTest::addColumn<double>("off");
    QTest::newRow("8 % long, resonance 5 % low") << 0.08;
    QTest::newRow("10 % long, resonance 6 % low") << 0.10;
    QTest::newRow("4.5 % short, resonance 8 % high") << -0.045;
    QTest::newRow("5.5 % short, resonance 9.7 % high") << -0.055;
}

void TrimNec2cTest::aLoopFarOffIsTrimmedBack()
{
    // A driven loop built that far off resonates 5 to 10 % from the model,
    // where the model's first two runs (0.5 % either way) say little about
    // how far its resonance moves: the advice still takes it all back.
    QFETCH(double, off);
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    const QuadDesign model = precalc_model();
    QuadDesign built = model;
    built.driven *= 1 + off;
    const QList<ImpedancePoint> measured = measured_from(built, 12.0, 16.5);
    const TrimAdvice advice = run_trim(modelled_sweep(model), measured, LengthUnits::Metres, nec2c());
    QVERIFY2(advice.side_change, qPrintable(advice.sentence));
    const double expected = -off * 2 * model.driven;
    qInfo("%.4f m against %.4f m, resonance %+.1f %%: %s", *advice.side_change, expected,
          100 * (*advice.measured / *advice.model - 1), qPrintable(advice.sentence));
    QVERIFY(std::fabs(*advice.measured - *advice.model) / *advice.model > 0.04);
    QVERIFY(std::fabs(*advice.side_change - expected) < 0.01 * std::fabs(expected) + 0.003);
}

void TrimNec2cTest::aMeasurementWithoutResonance()
{
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    // Measured from 12.5 to 13.5 MHz only: the loop is too short to resonate there.
    const QList<ImpedancePoint> measured = measured_from(precalc_model(), 12.5, 13.5);
    const TrimAdvice advice = run_trim(modelled_sweep(precalc_model()), measured, LengthUnits::Metres, nec2c());
    QVERIFY(!advice.side_change);
    QVERIFY(!advice.measured);
    QCOMPARE(advice.sentence,
             QString("The measurement shows no resonance: its reactance never crosses zero and its "
                     "SWR is lowest at the edge of its frequencies (13.500 MHz), so there is nothing "
                     "to trim by. Measure over a wider band."));
}

QTEST_GUILESS_MAIN(TrimNec2cTest)
#include "test_trim_nec2c.moc"
