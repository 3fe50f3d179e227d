// The trim advice against nec2c: a loop built off by a known amount is
// "measured" through the solver and a Touchstone file, and the advice must
// take that amount back. (The arithmetic of the advice: test_trim.)
#include "analysis/analysis_engine.h"
#include "analysis/trim_engine.h"
#include "design_testing.h"
#include "solver_testing.h"
#include "test_support.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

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

void TrimNec2cTest::aLoopFarOffIsTrimmedBack()
{
    // A driven loop built that far off resonates 5 to 10 % from the model,
    // where the model's first two runs (0.5 % either way) say little about
    // how far its resonance moves: the advice still takes it all back. The
    // cases are independent, so their trims run side by side.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    struct Case {
        const char* name;
        double off; // how far the driven loop was built off; its resonance
                    // moves about 0.6 times that for a longer loop, 1.6 times for a shorter
    };
    const std::vector<Case> cases = {{"8 % long, resonance 5 % low", 0.08},
                                     {"10 % long, resonance 6 % low", 0.10},
                                     {"4.5 % short, resonance 8 % high", -0.045},
                                     {"5.5 % short, resonance 9.7 % high", -0.055}};
    const QuadDesign model = precalc_model();
    const AnalysisResult modelled = modelled_sweep(model);
    std::vector<std::unique_ptr<TrimEngine>> engines;
    for (const Case& c : cases) {
        QuadDesign built = model;
        built.driven *= 1 + c.off;
        engines.push_back(std::make_unique<TrimEngine>());
        engines.back()->start(modelled, measured_from(built, 12.0, 16.5), LengthUnits::Metres, nec2c());
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(engines.begin(), engines.end(), [](const auto& e) { return e->running(); }),
                             120000);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TrimAdvice& advice = engines[i]->advice();
        const QString what = QString::fromUtf8(cases[i].name) + ": " + advice.sentence;
        QVERIFY2(advice.side_change, qPrintable(what));
        const double expected = -cases[i].off * 2 * model.driven;
        qInfo("%s: %.4f m against %.4f m, resonance %+.1f %%", cases[i].name, *advice.side_change, expected,
              100 * (*advice.measured / *advice.model - 1));
        QVERIFY2(std::fabs(*advice.measured - *advice.model) / *advice.model > 0.04, qPrintable(what));
        QVERIFY2(std::fabs(*advice.side_change - expected) < 0.01 * std::fabs(expected) + 0.003, qPrintable(what));
    }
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
