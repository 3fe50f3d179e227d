/*
 * Checks how opt_x brings the reactance to zero by changing the length of the driven loop. A pass
 * shortens while the reactance is positive and lengthens while it is negative, and each pass has a
 * finer factor than the one before. SearchTrace records the length and factor of the runs, so the
 * tests can follow single steps as well as the end state. Two tests give the fake solver a
 * reactance that cannot be tuned and expect a CommandError, with the boxes showing the last step.
 */
#include "base/command_error.h"
#include "base/number_forms.h"
#include "commands/reactance_tuning.h"
#include "search_trace.h"
#include "test_session.h"

#include <QtTest>
#include <cmath>

// The stand-in solver's reactance is 400 * (l - 2.6) unless a test sets FAKE_REACT,
// so the resonant half side is 2.6 and every step's sign is known.
class ReactanceTuningTest : public QObject {
    Q_OBJECT
private slots:
    void tenPassesEndJustAboveResonance();
    void slightlyPositiveShortensThenLengthens();
    void negativeOnlyLengthensInTheFirstPass();
    void zeroReactanceEndsAfterOneRun();
    void walkThatNeverTurnsStopsWithAMessage();
    void leapAcrossZeroIsNoTuning();

private:
    static void start(TestSession& t, const QString& l)
    {
        // opt_x reads its starting length from the box, so setting the model directly would have
        // no effect.
        t.session.solver.program = fake_solver();
        t.boxes.set_text(Box::Text5, l);
    }
};

void ReactanceTuningTest::tenPassesEndJustAboveResonance()
{
    TestSession t;
    start(t, "2.667");
    // The trace has to exist before the command starts, or the first runs would be missing from
    // it.
    SearchTrace trace(t.session);
    opt_x(t.session);

    const ModelState& m = t.session.m;
    QVERIFY(qAbs(m.vv - 1.0000931) < 5e-8);
    QVERIFY(m.react > 0);
    // The final step lengthened from at or below 2.6 by one factor, so the result lies at most
    // that factor above it. The 1e-12 allows for rounding.
    QVERIFY(m.l > 2.6 && m.l <= 2.6 * m.vv * (1 + 1e-12)); // the first length past resonance
    QCOMPARE(t.boxes.text(Box::Text5), general_text(m.l));

    // Ten passes, each with a factor of its own: 1.1^(1/2), 1.1^(1/4), ... 1.1^(1/1024).
    QList<double> factors;
    // Step 0 is the run at the starting length, before any pass has set its factor, so counting
    // begins at 1.
    for (int i = 1; i < trace.steps.size(); ++i)
        if (factors.isEmpty() || factors.last() != trace.steps[i].vv)
            factors.append(trace.steps[i].vv);
    QCOMPARE(factors.size(), 10);
    for (int k = 0; k < 10; ++k)
        QVERIFY(qAbs(factors[k] - std::pow(1.1, 1.0 / (2 << k))) < 1e-15);
    // Each pass takes at least one step down and one step up: 10 * 2 = 20.
    QVERIFY(trace.steps.size() >= 20);
}

void ReactanceTuningTest::slightlyPositiveShortensThenLengthens()
{
    TestSession t;
    start(t, "2.601");
    SearchTrace trace(t.session);
    opt_x(t.session);

    const double first = std::sqrt(1.1);
    QList<double> pass;
    // This is an exact comparison: the factor of the first pass must equal std::sqrt(1.1) to the
    // last bit for its steps to be found.
    for (const Step& s : trace.steps)
        if (s.vv == first)
            pass.append(s.l);
    QVERIFY(pass.size() >= 2);
    // 2.601 / 1.0488 = 2.480, where the reactance is 400 * (2.480 - 2.6) = -48 ohms, so the pass
    // turns round.
    QVERIFY(qAbs(pass[0] - 2.601 / first) < 1e-12); // shortened to below resonance
    QVERIFY(pass[0] < 2.6);
    QVERIFY(qAbs(pass[1] - pass[0] * first) < 1e-12); // then lengthened in the same pass
    QVERIFY(pass.last() > 2.6);
}

void ReactanceTuningTest::negativeOnlyLengthensInTheFirstPass()
{
    TestSession t;
    start(t, "2.3");
    SearchTrace trace(t.session);
    opt_x(t.session);

    const double first = std::sqrt(1.1);
    double previous = 2.3;
    int steps = 0;
    for (const Step& s : trace.steps) {
        if (s.vv != first)
            continue;
        // Each length is the one before times the factor, so no step of this pass shortened: 2.3,
        // 2.412, 2.530, 2.653.
        QVERIFY(qAbs(s.l - previous * first) < 1e-12);
        previous = s.l;
        ++steps;
    }
    QCOMPARE(steps, 3); // 2.3 * 1.0488^3 is the first length above 2.6
    QVERIFY(t.session.m.react > 0);
}

void ReactanceTuningTest::zeroReactanceEndsAfterOneRun()
{
    TestSession t;
    start(t, "2.6");
    opt_x(t.session);
    QCOMPARE(t.session.m.react, 0.0);
    // A reactance of exactly 0 calls for neither direction, so the first run is also the last and
    // the length stays as typed.
    QCOMPARE(t.session.runs.evaluations, 1);
    QCOMPARE(t.boxes.text(Box::Text5), QString("2.6"));
}

void ReactanceTuningTest::walkThatNeverTurnsStopsWithAMessage()
{
    TestSession t;
    start(t, "2.667");
    t.session.max_walk_steps = 20;
    // 1 * (l + 1000) gives about 1002.7 ohms at the start and stays far above zero however often
    // the loop is shortened.
    ScopedEnv react("FAKE_REACT", "1,-1000"); // positive whatever the length
    try {
        opt_x(t.session);
        QFAIL("the walk must stop");
    } catch (const CommandError& e) {
        QVERIFY2(e.message().contains("did not turn negative in 20 steps"), qPrintable(e.message()));
    }
    // One run at the starting length and then the 20 steps allowed.
    QCOMPARE(t.session.runs.evaluations, 21);
    // The last length tried is kept after the error: 2.667 / 1.1^10 = 1.028.
    QVERIFY(qAbs(t.session.m.l - 2.667 / std::pow(std::sqrt(1.1), 20)) < 1e-12);
    QCOMPARE(t.boxes.text(Box::Text5), general_text(t.session.m.l));
}

void ReactanceTuningTest::leapAcrossZeroIsNoTuning()
{
    TestSession t;
    start(t, "2.667");
    // 400 * (l - 2.6) ohms with a leap of 2000 ohms at 2.6: every pass crosses from below -1000 to above 1000.
    ScopedEnv react("FAKE_REACT", "400,2.6,1000");
    try {
        opt_x(t.session);
        QFAIL("a reactance that leaps across zero must not pass for a tuned one");
    } catch (const CommandError& e) {
        QVERIFY2(e.message().startsWith("The reactance tuning of the driven loop did not converge: on its finest step "
                                        "the reactance still leapt from -1000"),
                 qPrintable(e.message()));
        QVERIFY2(e.message().endsWith("far from any resonance of the driven loop. The boxes show the last step."),
                 qPrintable(e.message()));
    }
    // All ten passes ran; the boxes show the last length tried.
    QVERIFY(t.session.m.vv <= t.session.m.vv_res);
    // The finest factor is 1.0000931, so one step from below 2.6 ends under 2.60025, within the
    // limit of 2.60026.
    QVERIFY(t.session.m.l > 2.6 && t.session.m.l < 2.6 * 1.0001);
    QCOMPARE(t.boxes.text(Box::Text5), general_text(t.session.m.l));
}

QTEST_GUILESS_MAIN(ReactanceTuningTest)
#include "test_reactance_tuning.moc"
