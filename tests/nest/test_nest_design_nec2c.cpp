// The design of several bands together, run on the real nec2c with small
// budgets: what it reports is what the evaluator finds for the antenna it
// returns, it is never worse than the bands' own designs mounted together,
// the spreaders place the loops as they should, and a cancel ends it.
#include "evaluator/evaluator.h"
#include "nest/nest_bands.h"
#include "nest/nest_design_engine.h"
#include "nest/nest_objective.h"
#include "solver_testing.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

NestInput twenty_and_fifteen(Spreaders spreaders, UnusedFeed unused)
{
    NestInput input;
    for (double f : {14.175, 21.225}) {
        NestBand band = *band_around(f);
        band.feeds = {{BandFeed::Direct, 50}, {BandFeed::QuarterWave, 75}};
        input.bands << band;
    }
    input.spreaders = spreaders;
    input.unused.kind = unused;
    input.alone_budget = 40;
    input.steps = 3;
    return input;
}

// Every loop of the k-th element of every band stands at one position.
bool elements_in_planes(const Antenna& antenna)
{
    for (const AntennaBand& band : antenna.bands)
        for (qsizetype k = 0; k < band.loops.size(); ++k)
            if (band.loops[k].position != antenna.bands[0].loops[k].position)
                return false;
    return true;
}

} // namespace

class NestDesignNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed"); }
    void figuresAreThoseOfTheDesign_data();
    void figuresAreThoseOfTheDesign();
    void threeElementsOverAGround();
    void cancelEndsIt();
    void problemsStopItBeforeAnyRun();
};

void NestDesignNec2cTest::figuresAreThoseOfTheDesign_data()
{
    QTest::addColumn<int>("spreaders");
    QTest::addColumn<int>("unused");
    QTest::newRow("sloping, on 50 ohms") << int(Spreaders::Sloping) << int(UnusedFeed::Terminated);
    QTest::newRow("straight, open") << int(Spreaders::Straight) << int(UnusedFeed::Open);
}

void NestDesignNec2cTest::figuresAreThoseOfTheDesign()
{
    QFETCH(int, spreaders);
    QFETCH(int, unused);
    const NestInput input = twenty_and_fifteen(Spreaders(spreaders), UnusedFeed(unused));
    const NestDesignOutcome outcome = run_nest_design(input, nec2c(120000));
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    const NestResult& r = outcome.result;
    QCOMPARE(r.design.bands.size(), 2);
    QCOMPARE(r.figures.size(), 2);
    QCOMPARE(r.before_figures.size(), 2);
    QCOMPARE(r.alone.size(), 2);
    QVERIFY(r.candidates > 80);
    QVERIFY(r.solver_runs > 0);
    QVERIFY(r.steps > 0);
    // The spreaders: before, the driven loops in one plane (or every element
    // in one); after, straight spreaders keep every element in one plane,
    // sloping ones each band's loops at places of their own.
    QCOMPARE(r.before.bands[0].loops[1].position, r.before.bands[1].loops[1].position);
    QCOMPARE(elements_in_planes(r.before), spreaders == int(Spreaders::Straight));
    if (spreaders == int(Spreaders::Straight))
        QVERIFY(elements_in_planes(r.design));
    else
        QVERIFY(r.design.bands[0].loops[0].position != r.design.bands[1].loops[0].position);
    // Each band's reference (its reflector alone re-tuned among the Pre-calc
    // loops) is a finite F/B; the design is no worse than where it started by
    // them, and its figures are the design's own.
    QCOMPARE(r.references.size(), 2);
    for (double reference : r.references)
        QVERIFY(std::isfinite(reference) && reference > 0);
    QVERIFY(nest_objective(r.figures, r.references, NestWeights())
            >= nest_objective(r.before_figures, r.references, NestWeights()));
    const EvaluationOutcome check = evaluate({r.design}, nest_evaluation(r.input, r.elevations), nec2c(120000));
    QVERIFY(check.state == RunState::Done);
    for (int b = 0; b < 2; ++b) {
        const NestBandFigures again = nest_band_figures(check.designs[0].bands[b], r.input.bands[b]);
        QCOMPARE(again.figures.lowest_fb, r.figures[b].figures.lowest_fb);
        QCOMPARE(again.figures.highest_swr, r.figures[b].figures.highest_swr);
        QCOMPARE(again.feed, r.figures[b].feed);
    }
    // The 20 m driven loop lies near 3 half wavelengths at 15 m: the 15 m band's
    // figures for each choice of the unused feeds, the chosen one first and as found.
    QVERIFY(!r.resonances.isEmpty());
    QCOMPARE(r.unused_figures.size(), 2);
    const QList<UnusedFigures>& at_15 = r.unused_figures[1];
    QCOMPARE(at_15.size(), 3);
    QCOMPARE(int(at_15[0].kind), unused);
    QCOMPARE(at_15[0].figures.figures.lowest_fb, r.figures[1].figures.lowest_fb);
    QVERIFY(at_15[1].kind != at_15[0].kind && at_15[2].kind != at_15[0].kind && at_15[1].kind != at_15[2].kind);
    for (const UnusedFigures& u : at_15)
        QVERIFY(u.figures.figures.computed);
    QVERIFY(at_15[1].figures.figures.lowest_fb != at_15[0].figures.figures.lowest_fb);
}

void NestDesignNec2cTest::threeElementsOverAGround()
{
    // One band of three elements over a ground: its take-off angle found
    // first, the gains read there, a director ahead of the driven loop.
    NestInput input;
    input.bands = {*band_around(14.175)};
    input.elements = 3;
    input.installation.ground = Ground::Average;
    input.installation.height = 15;
    input.alone_budget = 40;
    input.steps = 2;
    const NestDesignOutcome outcome = run_nest_design(input, nec2c(120000));
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    const NestResult& r = outcome.result;
    QVERIFY(r.elevations.value(0) > 5 && r.elevations.value(0) < 60);
    const AntennaBand& band = r.design.bands[0];
    QCOMPARE(band.loops.size(), 3);
    QCOMPARE(band.loops[2].role, LoopRole::Director);
    QVERIFY(band.loops[2].position > 0);
    QVERIFY(r.figures[0].figures.computed);
    // One band: mounted together is the band alone, and the steps never make it worse.
    QCOMPARE(r.before_figures[0].figures.lowest_fb, r.alone[0].figures.lowest_fb);
    QVERIFY(nest_objective(r.figures, r.references, NestWeights())
            >= nest_objective(r.before_figures, r.references, NestWeights()));
}

void NestDesignNec2cTest::cancelEndsIt()
{
    QTemporaryDir dir;
    const QString slow = dir.filePath("nec2c");
    QVERIFY(write_slowed_solver(slow, 30));
    NestDesignEngine engine;
    QSignalSpy finished(&engine, &NestDesignEngine::finished);
    QVERIFY(engine.start(twenty_and_fifteen(Spreaders::Sloping, UnusedFeed::Terminated), {slow, 60000}).isEmpty());
    QTRY_VERIFY(!engine.solver_process_ids().isEmpty());
    const QList<qint64> groups = engine.solver_process_ids();
    engine.cancel();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(engine.outcome().state == RunState::Cancelled);
    QVERIFY(!engine.running());
    for (qint64 group : groups)
        QTRY_VERIFY(!group_alive(group));
}

void NestDesignNec2cTest::problemsStopItBeforeAnyRun()
{
    NestInput input = twenty_and_fifteen(Spreaders::Sloping, UnusedFeed::Terminated);
    input.elements = 7;
    const NestDesignOutcome outcome = run_nest_design(input, nec2c(60000));
    QVERIFY(outcome.state == RunState::Failed);
    QCOMPARE(sentence_of(outcome.failure), QString("A band has 2 to 5 elements, not 7."));
    QCOMPARE(outcome.result.solver_runs, 0);
}

QTEST_GUILESS_MAIN(NestDesignNec2cTest)
#include "test_nest_design_nec2c.moc"
