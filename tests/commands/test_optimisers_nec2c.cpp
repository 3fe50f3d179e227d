/*
 * Runs the tuning and search commands against the real nec2c and checks what they reach rather
 * than the exact path they take. Each test calls precalc first, so all start from the same model.
 * The limits are loose because the figures come from a real solver, and a missing nec2c fails the
 * whole class in initTestCase.
 */
#include "commands/basic_commands.h"
#include "commands/optimising_commands.h"
#include "commands/reactance_tuning.h"
#include "test_session.h"

#include <QtTest>
#include <cmath>

// The optimising commands with the real nec2c, from the Pre-calc model at 14.15 MHz.
class OptimisersNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void optimizeXTunesTheReactance();
    void optFbReachesAHighFrontToBack();
    void fbRefAllChangesBothLoopsAndRetunes();
    void sameSolverGivesTheSameDecks();

private:
    static void precalc(TestSession& t)
    {
        // The frequency must be in its box before pre_calc_quad, which works out the starting
        // lengths from it: 2.667 and 2.816, the numbers the tests compare with.
        t.boxes.set_text(Box::Text9, "14.15");
        pre_calc_quad(t.session);
    }
};

void OptimisersNec2cTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void OptimisersNec2cTest::optimizeXTunesTheReactance()
{
    TestSession t;
    precalc(t);
    opt_x(t.session);
    QVERIFY(t.session.m.react > 0);
    QVERIFY2(t.session.m.react < 0.5, qPrintable(t.boxes.text(Box::Text4)));
    QVERIFY(t.session.m.l != 2.667);
}

void OptimisersNec2cTest::optFbReachesAHighFrontToBack()
{
    TestSession t;
    precalc(t);
    opt_fb(t.session);
    QVERIFY2(t.session.m.fb > 25, qPrintable(t.boxes.text(Box::Text8)));
    QCOMPARE(t.session.m.l, 2.667); // only the second loop moves
}

void OptimisersNec2cTest::fbRefAllChangesBothLoopsAndRetunes()
{
    TestSession t;
    precalc(t);
    fb_ref_all(t.session);
    const ModelState& m = t.session.m;
    QVERIFY(m.l != 2.667);
    QVERIFY(m.lp != 2.816);
    QVERIFY(m.react > 0 && m.react < 0.5);
    QVERIFY(m.fb > 20);
    // The last tuning went through to its finest factor, 1.1^(1/1024) = 1.0000931.
    QVERIFY(qAbs(m.vv - 1.0000931) < 5e-8);
    QVERIFY(t.session.runs.evaluations > 60);
}

void OptimisersNec2cTest::sameSolverGivesTheSameDecks()
{
    auto decks_of_a_run = [] {
        TestSession t;
        precalc(t);
        QList<QByteArray> decks;
        // The deck is copied after each evaluation because the next one writes i.txt anew.
        t.session.runs.on_evaluated = [&] { decks.append(t.read("i.txt")); };
        opt_fb_dir(t.session);
        return decks;
    };
    const QList<QByteArray> first = decks_of_a_run();
    QVERIFY(first.size() > 10);
    // A second run in a fresh session must give the same decks, byte for byte and in the same
    // order.
    QCOMPARE(decks_of_a_run(), first);
}

QTEST_GUILESS_MAIN(OptimisersNec2cTest)
#include "test_optimisers_nec2c.moc"
