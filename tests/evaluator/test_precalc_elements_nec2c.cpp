#include "design/antenna_precalc.h"
#include "evaluator/evaluator.h"
#include "solver_testing.h"
#include "test_support.h"

#include <QtTest>
#include <cmath>

// Pre-calc's starts for more elements on the real nec2c: each director adds
// gain, the feed stays a feed a section can match, and forward is forward.

class PrecalcElementsNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed"); }
    void directorsAddGain();
};

void PrecalcElementsNec2cTest::directorsAddGain()
{
    QList<Antenna> starts;
    for (int elements = kFewestElements; elements <= kMostElements; ++elements)
        starts << precalc_antenna(14.15, 0.001, elements);
    const EvaluationOutcome outcome = evaluate(starts, EvaluationOptions(), nec2c());
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    // nec2c 1.3 at 14.15 MHz: 7.17, 8.41, 9.05 and 9.53 dBi; F/B 28.26, 13.28, 15.13 and 22.37 dB; the feed
    // from 121 - j0.5 to 67 - j34 ohms.
    double gain = -100;
    for (int i = 0; i < starts.size(); ++i) {
        const PointFigures& p = outcome.designs[i].bands[0].points[0];
        const QString figures = QString("%1 elements: %2 dBi, F/B %3 dB, Z %4 %5j")
                                    .arg(i + 2)
                                    .arg(p.forward_gain)
                                    .arg(p.front_to_back)
                                    .arg(p.z.real())
                                    .arg(p.z.imag());
        QVERIFY2(p.forward_gain > gain + 0.4, qPrintable(figures)); // a director adds half a dB or more
        QVERIFY2(p.front_to_back > 10, qPrintable(figures));        // forward is towards the directors
        QVERIFY2(p.z.real() > 50 && p.z.real() < 150 && std::abs(p.z.imag()) < 70, qPrintable(figures));
        gain = p.forward_gain;
    }
}

QTEST_GUILESS_MAIN(PrecalcElementsNec2cTest)
#include "test_precalc_elements_nec2c.moc"
