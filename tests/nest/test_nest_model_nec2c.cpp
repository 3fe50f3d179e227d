#include "antenna_testing.h"
#include "evaluator/evaluator.h"
#include "evaluator/port_model.h"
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
    void anOpenDrivenLoopIsMeasuredOpen();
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

void NestModelNec2cTest::anOpenDrivenLoopIsMeasuredOpen()
{
    // The 20 m driven loop is about three half wavelengths around at 15 m:
    // left open there it is another loop than closed, and its size's
    // reactance slope at 15 m is measured so; a reflector, closed whatever
    // the feeds, keeps its own; at its own band the driven loop is fed.
    const Antenna antenna = two_bands();
    const EvaluationOutcome lone = evaluate(lone_loops(antenna), lone_loop_options(), nec2c(60000));
    QVERIFY2(lone.state == RunState::Done, qPrintable(sentence_of(lone.failure)));
    const auto open = reactance_slopes(antenna, lone.designs, {UnusedFeed::Open, {50, 0}});
    const auto terminated = reactance_slopes(antenna, lone.designs, {UnusedFeed::Terminated, {50, 0}});
    // By band, by loop, by the band of the frequency: the 20 m driven loop (0, 1) at 15 m (1),
    // from its lone answers there (the designs 6 and 7: the second loop, at the second band,
    // 0.25 % smaller and larger) with 1 MOhm on its top.
    const auto bottom_x = [&](int design) {
        const PointFigures& p = lone.designs[design].bands[0].points[0];
        return loaded_point(p.response, 1, {std::complex<double>(1e6, 0), 0}, p.frequency).z.imag();
    };
    const double measured = (bottom_x(7) - bottom_x(6)) / 0.005;
    QVERIFY2(std::fabs(open[0][1][1] - measured) < 1e-9 * std::fabs(measured),
             qPrintable(QString("%1 against %2").arg(open[0][1][1]).arg(measured)));
    QVERIFY2(std::fabs(open[0][1][1] - terminated[0][1][1]) > 0.05 * std::fabs(terminated[0][1][1]),
             qPrintable(QString("%1 against %2").arg(open[0][1][1]).arg(terminated[0][1][1])));
    QCOMPARE(open[0][0][1], terminated[0][0][1]);
    QCOMPARE(open[0][1][0], terminated[0][1][0]);
    // Closed, a loop at another band's frequency scales its own slope with the frequency.
    QVERIFY(std::fabs(terminated[0][0][1] - terminated[0][0][0] * 21.225 / 14.175) < 1e-9 * terminated[0][0][0]);
}

QTEST_GUILESS_MAIN(NestModelNec2cTest)
#include "test_nest_model_nec2c.moc"
