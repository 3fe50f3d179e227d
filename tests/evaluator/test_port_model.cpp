#include "evaluator/port_model.h"

#include <QtTest>
#include <cmath>

// The port model's arithmetic on an answer worked out by hand: two ports,
// the second with a series load, against the circuit solved directly.

namespace {

using Complex = std::complex<double>;

// Two ports with a mutual admittance that is not reciprocal (a solver's
// answer never quite is), so that a transposed matrix gives other numbers.
PortResponse two_ports()
{
    PortResponse r;
    r.ports = 2;
    // currents[j * 2 + k]: at port j, 1 V on port k.
    r.currents = {Complex(0.010, 0.002), Complex(-0.003, 0.004), Complex(-0.0024, 0.0046), Complex(0.008, -0.001)};
    r.fields = {BoomFields{Complex(0, 0.01), Complex(1.0, 0.2), Complex(0, 0.002), Complex(0.3, -0.1)},
                BoomFields{Complex(0, 0.005), Complex(-0.4, 0.6), Complex(0, 0.001), Complex(0.2, 0.25)}};
    return r;
}

} // namespace

class PortModelTest : public QObject {
    Q_OBJECT
private slots:
    void aLoadAtTheOtherPortIsSolvedAsACircuit();
    void noLoadGivesTheFedExcitationBack();
};

void PortModelTest::aLoadAtTheOtherPortIsSolvedAsACircuit()
{
    const PortResponse r = two_ports();
    const Complex z2(10, 40); // in series at port 2; port 1 carries 1 V
    const PointFigures p = loaded_point(r, 0, {0, z2}, 14.175);
    // By hand: the load's drop -z2 I2 is a voltage at port 2, so
    // I = Y (1, -z2 I2): I2 = Y21 / (1 + Y22 z2), I1 = Y11 - Y12 z2 I2.
    const Complex y11 = r.current(0, 0), y12 = r.current(0, 1), y21 = r.current(1, 0), y22 = r.current(1, 1);
    const Complex i2 = y21 / (1.0 + y22 * z2);
    const Complex i1 = y11 - y12 * z2 * i2;
    QVERIFY(std::abs(p.z - 1.0 / i1) < 1e-9 * std::abs(p.z));
    // The field: the fed excitation's, plus the second's weighed by its voltage.
    const Complex v2 = -z2 * i2;
    const Complex forward_phi = r.fields[0].forward_phi + v2 * r.fields[1].forward_phi;
    const Complex forward_theta = r.fields[0].forward_theta + v2 * r.fields[1].forward_theta;
    const Complex back_phi = r.fields[0].back_phi + v2 * r.fields[1].back_phi;
    const Complex back_theta = r.fields[0].back_theta + v2 * r.fields[1].back_theta;
    const double forward = std::norm(forward_phi) + std::norm(forward_theta);
    const double back = std::norm(back_phi) + std::norm(back_theta);
    QVERIFY(std::fabs(p.front_to_back - 10 * std::log10(forward / back)) < 1e-9);
    // Power gain: 4 pi |E|^2 / (eta Re I1) for 1 V, eta = 376.73 ohms.
    QVERIFY(std::fabs(p.forward_gain - 10 * std::log10(4 * M_PI * forward / (376.730313668 * i1.real()))) < 1e-9);
    QCOMPARE(p.frequency, 14.175);
}

void PortModelTest::noLoadGivesTheFedExcitationBack()
{
    const PortResponse r = two_ports();
    for (int fed : {0, 1}) {
        const PointFigures p = loaded_point(r, fed, {}, 21.0);
        QVERIFY(std::abs(p.z - 1.0 / r.current(fed, fed)) < 1e-12);
        const BoomFields& f = r.fields[std::size_t(fed)];
        const double fb = 10
            * std::log10((std::norm(f.forward_phi) + std::norm(f.forward_theta))
                         / (std::norm(f.back_phi) + std::norm(f.back_theta)));
        QVERIFY(std::fabs(p.front_to_back - fb) < 1e-12);
    }
    // No such port, or a response of another size: nothing computed.
    QVERIFY(std::isnan(loaded_point(r, 2, {}, 21.0).front_to_back));
    PortResponse short_of_fields = r;
    short_of_fields.fields.pop_back();
    QVERIFY(std::isnan(loaded_point(short_of_fields, 0, {}, 21.0).z.real()));
}

QTEST_GUILESS_MAIN(PortModelTest)
#include "test_port_model.moc"
