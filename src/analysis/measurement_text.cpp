/*
 * Builds two sentences that set a measurement's resonances beside the model's, putting both
 * through the same helpers so the halves are worded alike.
 */
#include "analysis/measurement_text.h"
#include "base/number_forms.h"

#include "analysis/analysis_text.h"
#include "base/number_forms.h"

namespace {

QString lowest_swr(const Resonances& r)
{
    // lowest_swr is set only for a minimum inside the sweep; without one, the least value found is
    // given and marked as lying at the edge.
    if (r.lowest_swr)
        return QStringLiteral("%1 at %2").arg(swr_text(r.lowest_swr_value), mhz_text(*r.lowest_swr));
    return QStringLiteral("%1 at the edge, %2").arg(swr_text(r.least_swr), mhz_text(r.least_swr_frequency));
}

QString zero_reactance(const Resonances& r)
{
    return r.zero_reactance ? mhz_text(*r.zero_reactance) : QStringLiteral("none");
}

} // namespace

QStringList measurement_lines(const Resonances& measured, const Resonances& model, double z0)
{
    return {
        QStringLiteral("Lowest SWR at %1 Ω: measured %2; model %3")
            .arg(general_text(z0), lowest_swr(measured), lowest_swr(model)),
        QStringLiteral("Zero reactance: measured %1; model %2").arg(zero_reactance(measured), zero_reactance(model))};
}
