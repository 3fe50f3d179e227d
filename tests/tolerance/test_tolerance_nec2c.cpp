#include "band/band_figures.h"
#include "evaluator/evaluator.h"
#include "solver_testing.h"
#include "test_support.h"
#include "tolerance/tolerance_engine.h"

#include <QtTest>
#include <cmath>

// A tolerance study on the real nec2c: its sensitivities against differences
// worked out here by hand, its random builds tied to their seed, and a build
// without errors that is the design itself.

namespace {

// Design for Band's 20 m design over 14.0-14.35 MHz: driven loop at 0,
// reflector 3.894 m behind it (at +x: forward is -x).
Antenna design_for_20m()
{
    Antenna a;
    a.radius = 0.001;
    a.bands = {{14.175, {{LoopRole::Driven, 2.643, 0}, {LoopRole::Reflector, 2.835, 3.894}}}};
    return a;
}

ToleranceInput study(int samples, double side, double position, quint32 seed = 1)
{
    ToleranceInput input;
    input.antenna = design_for_20m();
    input.band.low = 14.0;
    input.band.high = 14.35;
    input.band.points = 3;
    input.samples = samples;
    input.seed = seed;
    input.errors.side = side;
    input.errors.position = position;
    return input;
}

const Sensitivity* find(const QList<Sensitivity>& rows, DimensionKind kind, int loop, Figure figure)
{
    for (const Sensitivity& row : rows)
        if (row.dimension.kind == kind && row.dimension.loop == loop && row.figure == figure)
            return &row;
    return nullptr;
}

} // namespace

class ToleranceNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed"); }
    void sensitivitiesAgreeWithHandDifferences();
    void theSeedDecidesTheBuilds();
    void aBuildWithoutErrorsIsTheDesign();
    void aFailingSolverIsSaid();
    void overAGroundTheBuildsAreReadAtTheTakeoffAngle();
};

void ToleranceNec2cTest::sensitivitiesAgreeWithHandDifferences()
{
    const ToleranceOutcome outcome = run_tolerance(study(1, 0, 0), nec2c());
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    const QList<Sensitivity>& rows = outcome.result.sensitivities;

    // By hand: the reflector's whole side 5 mm shorter and longer (its half
    // side by 2.5 mm), the driven loop's likewise, the reflector 5 mm nearer
    // and further; each pair at 14.175 MHz alone.
    const Antenna design = design_for_20m();
    QList<Antenna> hand;
    for (double step : {-0.0025, 0.0025}) {
        Antenna a = design;
        a.bands[0].loops[1].half_side += step;
        hand << a;
    }
    for (double step : {-0.0025, 0.0025}) {
        Antenna a = design;
        a.bands[0].loops[0].half_side += step;
        hand << a;
    }
    for (double step : {-0.005, 0.005}) {
        Antenna a = design;
        a.bands[0].loops[1].position += step;
        hand << a;
    }
    EvaluationOptions single;
    single.frequencies = {FrequencySteps{14.175, 0, 1}};
    const EvaluationOutcome by_hand = evaluate(hand, single, nec2c());
    QVERIFY2(by_hand.state == RunState::Done, qPrintable(sentence_of(by_hand.failure)));
    auto per_cm = [&](int pair, auto value) {
        const PointFigures& smaller = by_hand.designs[2 * pair].bands[0].points[0];
        const PointFigures& larger = by_hand.designs[2 * pair + 1].bands[0].points[0];
        return (value(larger) - value(smaller)) / 1.0; // the two are 1 cm apart
    };
    auto reactance = [](const PointFigures& p) { return p.z.imag(); };
    auto fb = [](const PointFigures& p) { return p.front_to_back; };
    const struct {
        DimensionKind kind;
        int loop;
        int pair;
    } cases[] = {{DimensionKind::Side, 1, 0}, {DimensionKind::Side, 0, 1}, {DimensionKind::Position, 1, 2}};
    for (const auto& c : cases) {
        const Sensitivity* x = find(rows, c.kind, c.loop, Figure::Reactance);
        const Sensitivity* f = find(rows, c.kind, c.loop, Figure::FrontToBack);
        QVERIFY(x && f);
        QVERIFY2(std::fabs(x->per_cm - per_cm(c.pair, reactance)) < 1e-6,
                 qPrintable(QString("%1 against %2").arg(x->per_cm).arg(per_cm(c.pair, reactance))));
        QVERIFY2(std::fabs(f->per_cm - per_cm(c.pair, fb)) < 1e-6,
                 qPrintable(QString("%1 against %2").arg(f->per_cm).arg(per_cm(c.pair, fb))));
    }
    // The driven loop's side moves its reactance most: several ohms per cm, upwards.
    QVERIFY(find(rows, DimensionKind::Side, 0, Figure::Reactance)->per_cm > 2);
    // Over a 5 mm error the table leads with the lowest F/B's largest change.
    QCOMPARE(rows.first().figure, Figure::LowestFb);
}

void ToleranceNec2cTest::theSeedDecidesTheBuilds()
{
    const ToleranceOutcome a = run_tolerance(study(6, 0.005, 0.02, 1), nec2c());
    const ToleranceOutcome b = run_tolerance(study(6, 0.005, 0.02, 1), nec2c());
    const ToleranceOutcome c = run_tolerance(study(6, 0.005, 0.02, 2), nec2c());
    for (const ToleranceOutcome* o : {&a, &b, &c})
        QVERIFY2(o->state == RunState::Done, qPrintable(sentence_of(o->failure)));
    for (int f = 0; f < kFigureCount; ++f) {
        QCOMPARE(b.result.spread.figures[size_t(f)].p5, a.result.spread.figures[size_t(f)].p5);
        QCOMPARE(b.result.spread.figures[size_t(f)].median, a.result.spread.figures[size_t(f)].median);
        QCOMPARE(b.result.spread.figures[size_t(f)].p95, a.result.spread.figures[size_t(f)].p95);
    }
    QCOMPARE(b.result.spread.within_limits, a.result.spread.within_limits);
    QCOMPARE(b.result.answer.side, a.result.answer.side);
    QVERIFY(c.result.spread[Figure::LowestFb].median != a.result.spread[Figure::LowestFb].median);
    QVERIFY(c.result.spread[Figure::Resonance].p95 != a.result.spread[Figure::Resonance].p95);
}

void ToleranceNec2cTest::aBuildWithoutErrorsIsTheDesign()
{
    const ToleranceOutcome outcome = run_tolerance(study(1, 0, 0), nec2c());
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    const ToleranceResult& r = outcome.result;
    QVERIFY(r.design.computed);
    for (int f = 0; f < kFigureCount; ++f) {
        QCOMPARE(r.spread.figures[size_t(f)].median, r.design.values[size_t(f)]);
        QCOMPARE(r.spread.figures[size_t(f)].p5, r.design.values[size_t(f)]);
    }
    // The design's own figures: matched through its quarter-wave section,
    // the loop is capacitive across the band (about -54 ohms at 14.175 MHz),
    // resonant above it; 16.95 dB at worst, SWR under 2.
    QVERIFY2(std::fabs(r.design[Figure::Reactance] + 54) < 2, qPrintable(QString::number(r.design[Figure::Reactance])));
    QVERIFY2(r.design[Figure::Resonance] > 14.35, qPrintable(QString::number(r.design[Figure::Resonance])));
    QVERIFY2(std::fabs(r.design[Figure::LowestFb] - 16.95) < 0.2,
             qPrintable(QString::number(r.design[Figure::LowestFb])));
    QVERIFY(r.design[Figure::HighestSwr] < 2);
    // The default target: 3 dB below the design's own lowest F/B; exact sides keep it.
    QCOMPARE(r.target_fb, r.design[Figure::LowestFb] - 3);
    QCOMPARE(r.spread.share(), 1.0);
}

void ToleranceNec2cTest::aFailingSolverIsSaid()
{
    QTemporaryDir dir;
    const ToleranceOutcome outcome =
        run_tolerance(study(4, 0.005, 0.02), script(dir, "echo 'CANNOT ALLOCATE MATRIX' >&2\nexit 3\n"));
    QCOMPARE(outcome.state, RunState::Failed);
    QVERIFY2(sentence_of(outcome.failure).contains("exit code 3"), qPrintable(sentence_of(outcome.failure)));

    const ToleranceOutcome refused = run_tolerance(study(0, -0.005, 0.02), nec2c());
    QCOMPARE(refused.state, RunState::Failed);
    QCOMPARE(sentence_of(refused.failure),
             QString("The number of builds must be from 1 to 100000.\n"
                     "The loops' sides' tolerance must be 0 or more."));
}

void ToleranceNec2cTest::overAGroundTheBuildsAreReadAtTheTakeoffAngle()
{
    // 15 m over average ground: the take-off angle of the design is found
    // first, and the builds' gains are read there, not along the horizon.
    ToleranceInput input = study(1, 0, 0);
    input.antenna.installation.ground = Ground::Average;
    input.antenna.installation.height = 15;
    const ToleranceOutcome outcome = run_tolerance(input, nec2c());
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    const double elevation = outcome.result.input.band.elevation;
    QVERIFY2(elevation > 5 && elevation < 40, qPrintable(QString::number(elevation)));
    // The design's own figures at that elevation: the build without errors is the design.
    EvaluationOptions at_takeoff = band_evaluation(outcome.result.input.band);
    const EvaluationOutcome own = evaluate({input.antenna}, at_takeoff, nec2c());
    QVERIFY2(own.state == RunState::Done, qPrintable(sentence_of(own.failure)));
    QCOMPARE(outcome.result.design[Figure::ForwardGain], own.designs[0].bands[0].points[1].forward_gain);
    QVERIFY(outcome.result.design[Figure::ForwardGain] > 9); // a ground's gain, far above free space's 6.9 dBi
}

QTEST_GUILESS_MAIN(ToleranceNec2cTest)
#include "test_tolerance_nec2c.moc"
