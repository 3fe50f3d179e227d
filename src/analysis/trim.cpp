/*
 * Turns a measured and a modelled resonance into advice on the driven loop's length. plan_trim
 * settles which kind of resonance to compare and whether the two can be compared at all.
 * sensitivity_sweep gives a band around a frequency, driven_for reads a driven size off a curve of
 * runs and their resonances, and trim_advice words the difference between the built and wanted
 * half sides. A problem in the plan passes through to the advice as its sentence.
 */
#include "analysis/trim.h"

#include "base/number_forms.h"
#include "nec/deck_builder.h"

#include <algorithm>
#include <cmath>

namespace {

QString kind_words(ResonanceKind kind)
{
    return kind == ResonanceKind::ZeroReactance ? QStringLiteral("zero reactance") : QStringLiteral("lowest SWR");
}

} // namespace

TrimPlan plan_trim(const Resonances& measured, const Resonances& model, double start, double stop)
{
    TrimPlan plan;
    // The measurement alone chooses the kind, and the model must then show the same one; a zero
    // reactance set against a lowest SWR would compare two different things.
    const std::optional<ResonanceKind> kind = resonance_kind(measured);
    if (!kind) {
        plan.problem = QStringLiteral("The measurement shows no resonance: its reactance never crosses zero and its "
                                      "SWR is lowest at the edge of its frequencies (%1), so there is nothing to "
                                      "trim by. Measure over a wider band.")
                           .arg(mhz_text(measured.least_swr_frequency));
        return plan;
    }
    plan.kind = *kind;
    plan.measured = resonance_of(measured, *kind);
    plan.model = resonance_of(model, *kind);
    if (!plan.model) {
        plan.problem = QStringLiteral("The model shows no %1 between %2 and %3, so the measurement cannot be set "
                                      "against it. Widen the sweep.")
                           .arg(kind_words(*kind), mhz_text(start), mhz_text(stop));
        return plan;
    }
    const double apart = std::fabs(*plan.measured - *plan.model) / *plan.model;
    // Both frequencies stay in the plan beside this problem, so the advice can still report them.
    if (apart > kTrimReach)
        plan.problem = QStringLiteral("The measured resonance (%1, %2) is %3 % from the model's (%4): further than a "
                                      "trim can explain. Check the measurement (the analyser's calibration, the "
                                      "feed line) and that the antenna is built as modelled.")
                           .arg(mhz_text(*plan.measured), kind_words(*kind))
                           .arg(QString::number(apart * 100, 'f', 0), mhz_text(*plan.model));
    return plan;
}

SensitivitySweep sensitivity_sweep(double centre, double model_resonance)
{
    const double apart = std::fabs(centre - model_resonance) / centre;
    // The model's resonance must fall inside the band with room to spare: 14.7 MHz about a centre
    // of 14 is 0.05 away and widens the span by 0.075.
    const double span = kSensitivitySpan + 1.5 * apart;
    // Without the small allowance, rounding could turn a span of a whole number of steps into one
    // step more. The odd count leaves a point on the centre when they are evenly spaced.
    const int steps = int(std::ceil(span / kSensitivityStep - 1e-9));
    return {centre * (1 - span), centre * (1 + span), 2 * steps + 1};
}

double driven_for(QList<CurvePoint> curve, double frequency)
{
    std::sort(curve.begin(), curve.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.driven < b.driven; });
    // Two neighbouring runs whose resonances lie either side of the frequency.
    for (qsizetype i = 0; i + 1 < curve.size(); ++i) {
        const CurvePoint& a = curve[i];
        const CurvePoint& b = curve[i + 1];
        // A product of zero takes a run that hits the frequency exactly. Between 2.5 at 14.4 MHz
        // and 2.6 at 14.0, 14.1 gives 2.5 + 0.3 * 0.1 / 0.4 = 2.575.
        if ((a.frequency - frequency) * (b.frequency - frequency) <= 0 && a.frequency != b.frequency)
            return a.driven + (frequency - a.frequency) * (b.driven - a.driven) / (b.frequency - a.frequency);
    }
    // Beyond them all: on from the two nearest it.
    std::sort(curve.begin(), curve.end(), [frequency](const CurvePoint& a, const CurvePoint& b) {
        return std::fabs(a.frequency - frequency) < std::fabs(b.frequency - frequency);
    });
    // The curve must hold at least two runs, and these two must differ in frequency, as the line
    // through them divides by that difference.
    const CurvePoint& a = curve[0];
    const CurvePoint& b = curve[1];
    return a.driven + (frequency - a.frequency) * (b.driven - a.driven) / (b.frequency - a.frequency);
}

TrimAdvice trim_without_advice(const TrimPlan& plan, const QString& sentence)
{
    TrimAdvice advice;
    advice.measured = plan.measured;
    advice.model = plan.model;
    advice.sentence = sentence;
    return advice;
}

TrimAdvice trim_advice(const TrimPlan& plan, const QuadDesign& model, double built, double wanted, LengthUnits units)
{
    if (!plan.problem.isEmpty())
        return trim_without_advice(plan, plan.problem);
    TrimAdvice advice = trim_without_advice(plan, QString());
    // A side is twice the half side.
    const double change = 2 * (wanted - built);
    // Keeps its sign, positive to lengthen, since the texts below leave it out; wanted 2.59 and
    // built 2.60 give -0.02 m.
    advice.side_change = change;
    const QString each = short_length_text(change, units);
    // Rounded from the full change, not from the rounded side: 1.23 cm a side reads 1.2 cm and the
    // whole loop 4.9 cm, not 4.8.
    const QString whole = short_length_text(4 * change, units);
    const QString from = QStringLiteral("The measured resonance (%1) is at %2, the model's at %3.")
                             .arg(kind_words(plan.kind), mhz_text(*plan.measured), mhz_text(*plan.model));
    if (each.isEmpty()) {
        advice.sentence =
            from + QStringLiteral(" The driven loop needs no trimming for %1.").arg(mhz_text(model.frequency));
        return advice;
    }
    advice.sentence = from
        + QStringLiteral(" To bring it to %1, %2 each side of the driven loop by %3 (the whole loop by %4).")
              .arg(mhz_text(model.frequency), change > 0 ? QStringLiteral("lengthen") : QStringLiteral("shorten"), each,
                   whole);
    return advice;
}
