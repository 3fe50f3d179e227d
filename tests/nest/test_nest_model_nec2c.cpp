#include "antenna_testing.h"
#include "evaluator/evaluator.h"
#include "nest/nest_model.h"
#include "nest/nest_variables.h"
#include "solver_testing.h"
#include "test_support.h"

#include <QtTest>

// The whole antenna's model on the real nec2c: what it foretells of the
// antenna with a size changed or a loop moved is what the solver then gives.

namespace {

EvaluationOptions ported(const Antenna& antenna)
{
    EvaluationOptions options;
    for (const AntennaBand& band : antenna.bands)
        options.frequencies << linear_steps(band.frequency * 0.99, band.frequency * 1.01, 3);
    options.ports = true;
    return options;
}

QString point_words(const PointFigures& p)
{
    return QString("%1%2j ohms, %3 dBi, F/B %4 dB")
        .arg(p.z.real(), 0, 'f', 2)
        .arg(p.z.imag(), 0, 'f', 2)
        .arg(p.forward_gain, 0, 'f', 2)
        .arg(p.front_to_back, 0, 'f', 2);
}

} // namespace

class NestModelNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed"); }
    void theModelForetellsTheSolver_data();
    void theModelForetellsTheSolver();
};

void NestModelNec2cTest::theModelForetellsTheSolver_data()
{
    QTest::addColumn<QList<double>>("x"); // by variable: 4 sizes, then each band's place and distance
    QTest::newRow("nothing") << QList<double>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("the 15 m reflector 1 % larger") << QList<double>{0, 0, 0.01, 0, 0, 0, 0, 0};
    QTest::newRow("the 20 m driven loop 1.5 % smaller") << QList<double>{0, -0.015, 0, 0, 0, 0, 0, 0};
    QTest::newRow("the 20 m reflector 0.006 wavelengths farther") << QList<double>{0, 0, 0, 0, 0, 0.006, 0, 0};
    QTest::newRow("the 15 m band 0.01 wavelengths ahead") << QList<double>{0, 0, 0, 0, 0, 0, 0.01, 0};
    QTest::newRow("the 15 m reflector 0.02 wavelengths farther") << QList<double>{0, 0, 0, 0, 0, 0, 0, 0.02};
    QTest::newRow("all at once") << QList<double>{0.008, -0.005, -0.01, 0.006, 0, -0.004, 0.006, 0.005};
}

void NestModelNec2cTest::theModelForetellsTheSolver()
{
    QFETCH(QList<double>, x);
    const Antenna antenna = two_bands();
    const QList<NestVariable> variables = nest_variables(antenna, Spreaders::Sloping);
    QCOMPARE(variables.size(), x.size());
    const double step = 0.002;
    QList<Antenna> designs{antenna};
    for (int v = 0; v < int(variables.size()); ++v)
        if (variables[v].kind != NestVariable::Kind::Size) {
            Point moved(variables.size(), 0.0);
            moved[v] = step;
            designs << varied(antenna, variables, moved);
        }
    const Point at(x.begin(), x.end());
    const Antenna target = varied(antenna, variables, at);
    designs << target;
    const EvaluationOutcome answers = evaluate(designs, ported(antenna), nec2c(120000));
    QVERIFY2(answers.state == RunState::Done, qPrintable(sentence_of(answers.failure)));
    const EvaluationOutcome lone = evaluate(lone_loops(antenna), lone_loop_options(), nec2c(60000));
    QVERIFY2(lone.state == RunState::Done, qPrintable(sentence_of(lone.failure)));

    NestModelParts parts;
    parts.design = antenna;
    parts.variables = variables;
    parts.at = answers.designs[0];
    parts.moved = QList<DesignEvaluation>(variables.size());
    int k = 1;
    for (int v = 0; v < int(variables.size()); ++v)
        if (variables[v].kind != NestVariable::Kind::Size)
            parts.moved[v] = answers.designs[k++];
    parts.step = step;
    parts.slopes = reactance_slopes(antenna, lone.designs, UnusedFeeds());
    // A loop alone near resonance, at its own band: a few thousand ohms a unit of size.
    for (int b = 0; b < 2; ++b)
        for (const QList<double>& slope : parts.slopes[b])
            QVERIFY2(slope[b] > 1500 && slope[b] < 4000, qPrintable(QString::number(slope[b])));
    // The model is built on the lengths asked, the solver sees them to the millimetre.
    Point rounded = at;
    for (int v = 0; v < int(variables.size()); ++v)
        if (variables[v].kind == NestVariable::Kind::Size) {
            const LoopIndex l = variables[v].loops[0];
            rounded[v] =
                target.bands[l.band].loops[l.loop].half_side / antenna.bands[l.band].loops[l.loop].half_side - 1;
        }
    const NestModel model(parts);
    const QList<BandEvaluation> foretold = model.predict(rounded);
    const DesignEvaluation& solved = answers.designs.last();
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 3; ++i) {
            const PointFigures& f = foretold[b].points[i];
            const PointFigures& s = solved.bands[b].points[i];
            const QString words = point_words(f) + " foretold, " + point_words(s) + " solved";
            QVERIFY2(std::abs(f.z - s.z) < 0.05 * std::abs(s.z) + 0.5, qPrintable(words));
            QVERIFY2(std::fabs(f.forward_gain - s.forward_gain) < 0.1, qPrintable(words));
            QVERIFY2(std::fabs(f.front_to_back - s.front_to_back) < 0.05 * s.front_to_back + 0.3, qPrintable(words));
        }
}

QTEST_GUILESS_MAIN(NestModelNec2cTest)
#include "test_nest_model_nec2c.moc"
