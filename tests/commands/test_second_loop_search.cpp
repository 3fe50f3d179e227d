#include "base/command_error.h"
#include "base/number_forms.h"
#include "commands/optimising_commands.h"
#include "commands/second_loop_search.h"
#include "search_trace.h"
#include "test_session.h"

#include <QtTest>
#include <cmath>

// The stand-in solver's gains are G - C (lp - P)^2 with FAKE_FGAIN and
// FAKE_RGAIN = "G,P,C"; by default they are constant (7 and -20 dB).
namespace {

using Command = void (*)(Session&);

struct NamedCommand {
    const char* name;
    Command run;
};

const NamedCommand kCommands[] = {
    {"opt_fb", opt_fb},         {"opt_fb_dir", opt_fb_dir},     {"opt_gain", opt_gain},
    {"fb_ref_all", fb_ref_all}, {"gain_ref_all", gain_ref_all}, {"fb_dir_all", fb_dir_all},
};

Command command_named(const QString& name)
{
    for (const NamedCommand& c : kCommands)
        if (name == QLatin1String(c.name))
            return c.run;
    return nullptr;
}

void prepare(TestSession& t)
{
    t.session.solver.program = fake_solver();
    t.boxes.set_text(Box::Text5, "2.667");
}

} // namespace

class SecondLoopSearchTest : public QObject {
    Q_OBJECT
private slots:
    void startLengths_data();
    void startLengths();
    void flatObjectiveTakesNineSingleSteps();
    void worseAtTheFirstShrinkTurnsRound();
    void findsTheOptimumOfEachObjective_data();
    void findsTheOptimumOfEachObjective();
    void tunedCommandsStartFromTheTunedLoop();
    void walkThatNeverTurnsStopsWithAMessage();
};

void SecondLoopSearchTest::startLengths_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<double>("start");
    QTest::newRow("Opt F/B") << "opt_fb" << 3.2004;
    QTest::newRow("Opt F/B (dir)") << "opt_fb_dir" << 2.2225;
    QTest::newRow("Opt Gain") << "opt_gain" << 3.2004;
}

void SecondLoopSearchTest::startLengths()
{
    QFETCH(QString, command);
    QFETCH(double, start);
    TestSession t;
    prepare(t);
    t.boxes.set_text(Box::Text6, "not read"); // the second loop starts from the driven one
    SearchTrace trace(t.session);
    command_named(command)(t.session);

    QVERIFY(qAbs(trace.steps[0].lp - start) < 1e-12);
    QVERIFY(qAbs(trace.steps[1].lp - trace.steps[0].lp / 1.05) < 1e-12); // the first step shrinks
    QCOMPARE(t.boxes.text(Box::Text6), general_text(t.session.m.lp));
}

void SecondLoopSearchTest::flatObjectiveTakesNineSingleSteps()
{
    TestSession t;
    prepare(t);
    SearchTrace trace(t.session);
    opt_fb(t.session);

    // One set-up run, then nine blocks of one step each: shrink by 1.05, grow
    // by 1.05^(1/2), shrink by 1.05^(1/4), ... shrink by 1.05^(1/256).
    QCOMPARE(trace.steps.size(), 10);
    for (int k = 0; k < 9; ++k) {
        const double factor = std::pow(1.05, 1.0 / (1 << k));
        const double ratio = trace.steps[k + 1].lp / trace.steps[k].lp;
        const double expected = (k % 2 == 0) ? 1 / factor : factor;
        QVERIFY2(qAbs(ratio - expected) < 1e-12, qPrintable(QString("block %1").arg(k)));
    }
    QCOMPARE(t.session.m.dir, 1);
    QVERIFY(qAbs(t.session.m.vv - 1.0000953) < 5e-8);
    QVERIFY(qAbs(t.session.m.vv - std::pow(1.05, 1.0 / 512)) < 1e-15);
}

void SecondLoopSearchTest::worseAtTheFirstShrinkTurnsRound()
{
    TestSession t;
    prepare(t);
    ScopedEnv gain("FAKE_FGAIN", "7,3.5,1"); // best above the start of 3.2004
    SearchTrace trace(t.session);
    opt_fb(t.session);

    QVERIFY(qAbs(trace.steps[1].lp - 3.2004 / 1.05) < 1e-12);
    QVERIFY(trace.steps[1].fb < trace.steps[0].fb);
    // The shrunk length is kept; the grow block starts from it with the finer factor.
    QVERIFY(qAbs(trace.steps[2].lp - trace.steps[1].lp * std::sqrt(1.05)) < 1e-12);
}

void SecondLoopSearchTest::findsTheOptimumOfEachObjective_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("fgain");
    QTest::addColumn<QByteArray>("rgain");
    QTest::addColumn<double>("best");
    // Forward gain peaks at 3.3; the reverse gain grows away from 3.0, which
    // moves the best front-to-back ratio to 3.2: the objectives differ.
    QTest::newRow("front to back, reflector") << "opt_fb" << QByteArray("7,3.3,1") << QByteArray("-20,3.0,-0.5") << 3.2;
    QTest::newRow("forward gain") << "opt_gain" << QByteArray("7,3.3,1") << QByteArray("-20,3.0,-0.5") << 3.3;
    QTest::newRow("front to back, director") << "opt_fb_dir" << QByteArray("-10,0,0") << QByteArray("5,2.1,1") << 2.1;
    QTest::newRow("FB Ref All") << "fb_ref_all" << QByteArray("7,3.3,1") << QByteArray("-20,3.0,-0.5") << 3.2;
    QTest::newRow("Gain Ref All") << "gain_ref_all" << QByteArray("7,3.3,1") << QByteArray("-20,3.0,-0.5") << 3.3;
    QTest::newRow("FB Dir All") << "fb_dir_all" << QByteArray("-10,0,0") << QByteArray("5,2.1,1") << 2.1;
}

void SecondLoopSearchTest::findsTheOptimumOfEachObjective()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, fgain);
    QFETCH(QByteArray, rgain);
    QFETCH(double, best);
    TestSession t;
    prepare(t);
    ScopedEnv f("FAKE_FGAIN", fgain);
    ScopedEnv r("FAKE_RGAIN", rgain);
    command_named(command)(t.session);
    // The report gives gains to 4 decimals, so the optimum is flat to about 0.007.
    QVERIFY2(qAbs(t.session.m.lp - best) < 0.01, qPrintable(general_text(t.session.m.lp)));
    QCOMPARE(number_from_text(t.boxes.text(Box::Text6)), t.session.m.lp);
}

void SecondLoopSearchTest::tunedCommandsStartFromTheTunedLoop()
{
    TestSession t;
    prepare(t);
    t.boxes.set_text(Box::Text6, "2.9");
    ScopedEnv f("FAKE_FGAIN", "7,3.3,1");
    SearchTrace trace(t.session);
    fb_ref_all(t.session);

    // The first tuning sees the second loop of the box; the set-up run starts
    // it at 1.2 times the tuned driven loop.
    QCOMPARE(trace.steps[0].lp, 2.9);
    int setup = 1;
    while (trace.steps[setup].lp == 2.9)
        ++setup;
    const double tuned_l = trace.steps[setup - 1].l;
    QVERIFY(tuned_l > 2.6 && tuned_l < 2.6001);
    QVERIFY(qAbs(trace.steps[setup].lp - 1.2 * tuned_l) < 1e-12);
    // The closing tuning keeps the searched second loop and ends tuned.
    const ModelState& m = t.session.m;
    QVERIFY(qAbs(m.lp - 3.3) < 0.01);
    QCOMPARE(trace.steps.last().lp, m.lp);
    QVERIFY(m.react > 0);
    QVERIFY(qAbs(m.vv - 1.0000931) < 5e-8);
}

void SecondLoopSearchTest::walkThatNeverTurnsStopsWithAMessage()
{
    TestSession t;
    prepare(t);
    t.session.max_walk_steps = 5;
    ScopedEnv f("FAKE_FGAIN", "7,0,0.1"); // better and better as the loop shrinks
    try {
        opt_fb(t.session);
        QFAIL("the walk must stop");
    } catch (const CommandError& e) {
        QVERIFY2(e.message().contains("still improving after 5 steps"), qPrintable(e.message()));
    }
    QCOMPARE(t.session.runs.evaluations, 6);
    QVERIFY(qAbs(t.session.m.lp - 3.2004 / std::pow(1.05, 5)) < 1e-12);
    QCOMPARE(t.boxes.text(Box::Text6), general_text(t.session.m.lp));
}

QTEST_GUILESS_MAIN(SecondLoopSearchTest)
#include "test_second_loop_search.moc"
