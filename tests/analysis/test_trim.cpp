#include "analysis/trim_engine.h"
#include "design_testing.h"

#include <QtTest>

#include <cmath>

namespace {

// A series resonant circuit: R + j(wL - 1/wC), zero reactance at f0 (MHz).
QList<ImpedancePoint> series_circuit(double r, double f0, double from, double to, int count)
{
    const double l = 1e-6;                                       // henry
    const double c = 1 / (std::pow(2 * M_PI * f0 * 1e6, 2) * l); // farad
    QList<ImpedancePoint> points;
    for (int i = 0; i < count; ++i) {
        const double f = from + (to - from) * i / (count - 1);
        const double w = 2 * M_PI * f * 1e6;
        points << ImpedancePoint{f, {r, w * l - 1 / (w * c)}};
    }
    return points;
}

} // namespace

class TrimTest : public QObject {
    Q_OBJECT
private slots:
    void findsTheResonances();
    void shortLengths_data();
    void shortLengths();
    void adviceInTheSheetsUnits_data();
    void adviceInTheSheetsUnits();
    void drivenForAFrequency();
    void plansWithoutANumber_data();
    void plansWithoutANumber();
};

void TrimTest::findsTheResonances()
{
    // Hand working: 50 ohms in series with a circuit tuned to 14.1 MHz, on 50
    // ohms: zero reactance and SWR 1 at 14.1 MHz.
    const Resonances r = find_resonances(series_circuit(50, 14.1, 13.8, 14.5, 29), 50);
    QVERIFY(r.zero_reactance);
    QVERIFY2(qAbs(*r.zero_reactance - 14.1) < 2e-4, qPrintable(QString::number(*r.zero_reactance, 'f', 6)));
    QVERIFY(r.lowest_swr);
    QVERIFY2(qAbs(*r.lowest_swr - 14.1) < 1e-3, qPrintable(QString::number(*r.lowest_swr, 'f', 6)));
    QCOMPARE(resonance_kind(r), ResonanceKind::ZeroReactance);

    // 100 ohms: the SWR is 2 at best, still lowest at the crossing.
    const Resonances high = find_resonances(series_circuit(100, 14.3, 13.8, 14.5, 29), 50);
    QVERIFY(qAbs(*high.zero_reactance - 14.3) < 2e-4);
    QVERIFY(qAbs(high.lowest_swr_value - 2) < 0.01);

    // All below resonance: X below zero throughout, SWR falling to the top edge.
    const Resonances below = find_resonances(series_circuit(50, 15.5, 13.8, 14.5, 29), 50);
    QVERIFY(!below.zero_reactance);
    QVERIFY(!below.lowest_swr);
    QCOMPARE(below.least_swr_frequency, 14.5);
    QCOMPARE(resonance_kind(below), std::nullopt);

    // X never crosses zero but the SWR has a minimum inside: a lowest-SWR
    // resonance. 50 + j(10 + 400 (f - 14.2)^2) ohms: the reactance, so the
    // SWR, is least at 14.2 MHz.
    QList<ImpedancePoint> offset = series_circuit(50, 14.1, 13.8, 14.5, 29);
    for (ImpedancePoint& p : offset)
        p.z = {50, 10 + 400 * std::pow(p.frequency - 14.2, 2)};
    const Resonances lowest = find_resonances(offset, 50);
    QVERIFY(!lowest.zero_reactance);
    QVERIFY(lowest.lowest_swr);
    QVERIFY2(qAbs(*lowest.lowest_swr - 14.2) < 2e-3, qPrintable(QString::number(*lowest.lowest_swr, 'f', 6)));
    QCOMPARE(resonance_kind(lowest), ResonanceKind::LowestSwr);

    QCOMPARE(find_resonances({}, 50).zero_reactance, std::nullopt);
}

void TrimTest::shortLengths_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("text");
    const int m = int(LengthUnits::Metres);
    const int ft = int(LengthUnits::FeetInches);
    QTest::newRow("2.3 cm") << 0.023 << m << "2.3 cm";
    QTest::newRow("shortening: no sign") << -0.0534 << m << "5.3 cm";
    QTest::newRow("0.4 mm rounds to nothing") << 0.0004 << m << "";
    QTest::newRow("7/8 in") << 0.875 * 0.0254 << ft << "7/8″";
    QTest::newRow("1 1/4 in") << 1.26 * 0.0254 << ft << "1 1/4″";
    QTest::newRow("2 in") << 2.0 * 0.0254 << ft << "2″";
    QTest::newRow("a foot and more") << 13.5 * 0.0254 << ft << "1′ 1 1/2″";
    QTest::newRow("under 1/16 in") << 0.05 * 0.0254 << ft << "";
}

void TrimTest::shortLengths()
{
    QFETCH(double, metres);
    QFETCH(int, units);
    QFETCH(QString, text);
    QCOMPARE(short_length_text(metres, LengthUnits(units)), text);
}

void TrimTest::adviceInTheSheetsUnits_data()
{
    QTest::addColumn<double>("built");  // the half side the antenna as built behaves like
    QTest::addColumn<double>("wanted"); // the half side resonating at the design frequency
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("sentence");
    // A side is twice the half side, the loop four sides: 2.5074 to 2.5 m is
    // 1.48 cm less per side, 5.92 cm for the loop.
    QTest::newRow("shorten, metres")
        << 2.5074 << 2.5 << int(LengthUnits::Metres)
        << "The measured resonance (zero reactance) is at 14.058 MHz, the model's at 14.150 MHz. To bring it to "
           "14.150 MHz, shorten each side of the driven loop by 1.5 cm (the whole loop by 5.9 cm).";
    // 0.0115 m more per side: 0.4528 in, to the nearest eighth 1/2 in; the
    // loop 1.811 in, 1 3/4 in.
    QTest::newRow("lengthen, feet and inches")
        << 2.5 << 2.50575 << int(LengthUnits::FeetInches)
        << "The measured resonance (zero reactance) is at 14.058 MHz, the model's at 14.150 MHz. To bring it to "
           "14.150 MHz, lengthen each side of the driven loop by 1/2″ (the whole loop by 1 3/4″).";
    QTest::newRow("nothing to trim") << 2.5 << 2.50002 << int(LengthUnits::Metres)
                                     << "The measured resonance (zero reactance) is at 14.058 MHz, the model's at "
                                        "14.150 MHz. The driven loop needs no trimming for 14.150 MHz.";
}

void TrimTest::adviceInTheSheetsUnits()
{
    QFETCH(double, built);
    QFETCH(double, wanted);
    QFETCH(int, units);
    QFETCH(QString, sentence);
    TrimPlan plan;
    plan.measured = 14.058;
    plan.model = 14.15;
    const QuadDesign model{14.15, 0.001, 2.5, 2.7, 3};
    const TrimAdvice advice = trim_advice(plan, model, built, wanted, LengthUnits(units));
    QVERIFY(advice.side_change);
    QVERIFY2(qAbs(*advice.side_change - 2 * (wanted - built)) < 1e-12,
             qPrintable(QString::number(*advice.side_change)));
    QCOMPARE(advice.sentence, sentence);
    QCOMPARE(advice.measured, 14.058);
    QCOMPARE(advice.model, 14.15);
}

void TrimTest::drivenForAFrequency()
{
    // Three runs of a curve like the Pre-calc model's (nec2c): half sides 2.653665,
    // 2.667 and 2.680335 m resonate at 14.2820, 14.1537 and 14.0671 MHz.
    const QList<CurvePoint> curve = {{2.667, 14.1537}, {2.680335, 14.0671}, {2.653665, 14.2820}};
    // Between two runs: on the straight line between them.
    QVERIFY(qAbs(driven_for(curve, 14.11) - (2.667 + 0.0437 / 0.0866 * 0.013335)) < 1e-12);
    QVERIFY(qAbs(driven_for(curve, 14.2820) - 2.653665) < 1e-12);
    // Beyond them: on from the two nearest.
    QVERIFY(qAbs(driven_for(curve, 14.0) - (2.680335 + 0.0671 / 0.0866 * 0.013335)) < 1e-12);
    QVERIFY(qAbs(driven_for(curve, 14.4) - (2.653665 - 0.118 / 0.1283 * 0.013335)) < 1e-12);
}

void TrimTest::plansWithoutANumber_data()
{
    QTest::addColumn<QList<ImpedancePoint>>("measured");
    QTest::addColumn<QList<ImpedancePoint>>("model");
    QTest::addColumn<QString>("problem");
    const QList<ImpedancePoint> model = series_circuit(50, 14.15, 13.8, 14.5, 29);
    QTest::newRow("no resonance in the file")
        << series_circuit(50, 16, 13.8, 14.5, 15) << model
        << "The measurement shows no resonance: its reactance never crosses zero and its SWR is lowest at the edge "
           "of its frequencies (14.500 MHz), so there is nothing to trim by. Measure over a wider band.";
    QTest::newRow("more than 10 % away")
        << series_circuit(50, 12.5, 11, 14, 31) << model
        << "The measured resonance (12.500 MHz, zero reactance) is 12 % from the model's (14.150 MHz): further than a "
           "trim can explain. Check the measurement (the analyser's calibration, the feed line) and that the antenna "
           "is built as modelled.";
    QTest::newRow("the model's sweep shows none")
        << series_circuit(50, 14.0, 13.5, 14.5, 21) << series_circuit(50, 15, 13.8, 14.5, 29)
        << "The model shows no zero reactance between 13.800 MHz and 14.500 MHz, so the measurement cannot be set "
           "against it. Widen the sweep.";
}

void TrimTest::plansWithoutANumber()
{
    QFETCH(QList<ImpedancePoint>, measured);
    QFETCH(QList<ImpedancePoint>, model);
    QFETCH(QString, problem);
    const TrimPlan plan = plan_trim(find_resonances(measured, 50), find_resonances(model, 50), 13.8, 14.5);
    QCOMPARE(plan.problem, problem);
    const TrimAdvice advice = trim_advice(plan, precalc_model(), 14.2, 14.1, LengthUnits::Metres);
    QCOMPARE(advice.sentence, problem);
    QVERIFY(!advice.side_change);
}

QTEST_GUILESS_MAIN(TrimTest)
#include "test_trim.moc"
