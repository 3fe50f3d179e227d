#include "antenna_testing.h"
#include "evaluator/evaluator.h"
#include "evaluator/port_model.h"
#include "nec/antenna_ports.h"
#include "nec/report_parser.h"
#include "solver_testing.h"
#include "test_support.h"

#include <QtTest>

// The ports' answer on the real nec2c: the figures of a port deck are those
// of the ordinary deck, and what a series impedance at a port does, worked
// out from the answer alone, is what the solver gives with that load in the
// deck (an LD 4 card: a series R + jX on a segment).

namespace {

Antenna over_ground(Antenna a)
{
    a.installation.ground = Ground::Average;
    a.installation.height = 15;
    return a;
}

// The deck of the antenna fed at the band with `extra` cards before the
// source, run by nec2c; its frequency blocks.
QList<FrequencyBlock> run_with(const Antenna& antenna, int band, double elevation, const EvaluationOptions& options,
                               const QStringList& extra)
{
    Observation observation;
    observation.band = band;
    observation.unused = options.unused;
    observation.frequencies = options.frequencies.value(band);
    observation.cuts = {boom_directions(elevation)};
    QStringList cards = antenna_deck(antenna, observation);
    for (qsizetype i = 0; i < cards.size(); ++i)
        if (cards[i].startsWith("EX")) {
            for (const QString& card : extra)
                cards.insert(i++, card);
            break;
        }
    return parse_report(real_solver_report(cards));
}

double relative(std::complex<double> a, std::complex<double> b)
{
    return std::abs(a - b) / std::abs(b);
}

} // namespace

class PortModelNec2cTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed"); }
    void loadsAtThePortsAreWhatTheSolverGives_data();
    void loadsAtThePortsAreWhatTheSolverGives();
};

void PortModelNec2cTest::loadsAtThePortsAreWhatTheSolverGives_data()
{
    QTest::addColumn<Antenna>("antenna");
    QTest::addColumn<int>("unused");
    QTest::addColumn<int>("band");
    QTest::newRow("free space, 20 m fed, 15 m on 50 ohms") << two_bands() << int(UnusedFeed::Terminated) << 0;
    QTest::newRow("over average ground, 15 m fed, 20 m open") << over_ground(two_bands()) << int(UnusedFeed::Open) << 1;
    QTest::newRow("three loops, shorted") << three_loops() << int(UnusedFeed::Shorted) << 0;
}

void PortModelNec2cTest::loadsAtThePortsAreWhatTheSolverGives()
{
    QFETCH(Antenna, antenna);
    QFETCH(int, unused);
    QFETCH(int, band);
    EvaluationOptions options;
    options.unused.kind = UnusedFeed(unused);
    for (const AntennaBand& b : antenna.bands)
        options.frequencies << linear_steps(b.frequency * 0.99, b.frequency * 1.01, 2);
    EvaluationOptions with_ports = options;
    with_ports.ports = true;
    const EvaluationOutcome plain = evaluate({antenna}, options, nec2c(60000));
    const EvaluationOutcome ported = evaluate({antenna}, with_ports, nec2c(60000));
    QVERIFY2(plain.state == RunState::Done, qPrintable(sentence_of(plain.failure)));
    QVERIFY2(ported.state == RunState::Done, qPrintable(sentence_of(ported.failure)));

    const QList<PortSegment> ports = antenna_ports(antenna);
    const BandEvaluation& a = plain.designs.at(0).bands.at(band);
    const BandEvaluation& p = ported.designs.at(0).bands.at(band);
    QVERIFY(p.computed);
    QCOMPARE(p.elevation, a.elevation);
    QCOMPARE(p.points.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The feed's figures are the ordinary deck's, to the report's digits.
        QCOMPARE(p.points[i].z, a.points[i].z);
        QCOMPARE(p.points[i].forward_gain, a.points[i].forward_gain);
        QCOMPARE(p.points[i].back_gain, a.points[i].back_gain);
        QCOMPARE(p.points[i].response.ports, int(ports.size()));
        // Without loads the port model gives them back.
        const PointFigures none = loaded_point(p.points[i].response, band, {}, p.points[i].frequency);
        QVERIFY(relative(none.z, a.points[i].z) < 1e-3);
        QVERIFY(std::fabs(none.forward_gain - a.points[i].forward_gain) < 0.01);
        QVERIFY(std::fabs(none.front_to_back - a.points[i].front_to_back) < 0.02);
    }

    // A reactance at the first loop's bottom and a resistance and reactance
    // at the last loop's bottom, as LD 4 cards, against the model's answer.
    const int first = loop_port(antenna, 0, 0);
    const int last = int(ports.size()) - 1;
    std::vector<std::complex<double>> loads(ports.size());
    loads[std::size_t(first)] = {0, 35};
    loads[std::size_t(last)] = {4, -20};
    const QStringList extra = {QString("LD 4,%1,%2,%2,0,35,").arg(ports[first].tag).arg(ports[first].segment),
                               QString("LD 4,%1,%2,%2,4,-20,").arg(ports[last].tag).arg(ports[last].segment)};
    const QList<FrequencyBlock> solved = run_with(antenna, band, a.elevation, options, extra);
    QCOMPARE(solved.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const PointFigures model = loaded_point(p.points[i].response, band, loads, p.points[i].frequency);
        const QList<PatternRow>& rows = solved[i].tables.at(0);
        const double forward = rows.at(0).phi == forward_phi(antenna.bands[band]) ? rows.at(0).gain : rows.at(1).gain;
        const double back = rows.at(0).phi == forward_phi(antenna.bands[band]) ? rows.at(1).gain : rows.at(0).gain;
        const std::complex<double> z(solved[i].resistance, solved[i].reactance);
        QVERIFY2(
            relative(model.z, z) < 2e-3,
            qPrintable(
                QString("%1 %2 against %3 %4").arg(model.z.real()).arg(model.z.imag()).arg(z.real()).arg(z.imag())));
        QVERIFY2(std::fabs(model.forward_gain - forward) < 0.02, qPrintable(QString::number(model.forward_gain)));
        QVERIFY2(std::fabs(model.front_to_back - (forward - back)) < 0.05,
                 qPrintable(QString("%1 against %2").arg(model.front_to_back).arg(forward - back)));
        // The loads change the answer: the test would catch loads ignored.
        QVERIFY(relative(z, a.points[i].z) > 0.01);
    }
}

QTEST_GUILESS_MAIN(PortModelNec2cTest)
#include "test_port_model_nec2c.moc"
