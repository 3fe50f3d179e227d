/*
 * Sets up the evaluation of a design over a band and reduces its results to worst values and a
 * score. band_figures() refers each point's impedance to the feed line, then picks the worst
 * points; band_score() turns those into one value and a violation in dB, and meets_limits() asks
 * for a violation of exactly zero. The later steps check the computed flag first, because the
 * worst values stay at zero without it.
 */
#include "band/band_figures.h"
#include "base/number_forms.h"

#include "analysis/matching.h"
#include "analysis/swr.h"
#include "evaluator/evaluation_plan.h"

#include <cmath>
#include <limits>

namespace {

// Return loss in dB of a line with this SWR: 0 for an infinite SWR.
double return_loss(double swr)
{
    // Infinity over infinity would be NaN, hence the separate case. SWR 2 gives a quotient of 1/3,
    // about 9.54 dB.
    return std::isinf(swr) ? 0 : -20 * std::log10((swr - 1) / (swr + 1));
}

} // namespace

QList<double> band_frequencies(const BandInput& input)
{
    return step_frequencies(linear_steps(input.low, input.high, input.points));
}

EvaluationOptions band_evaluation(const BandInput& input)
{
    EvaluationOptions options;
    options.frequencies = {linear_steps(input.low, input.high, input.points)};
    options.elevations = {input.elevation};
    options.purpose = QStringLiteral("band-design");
    return options;
}

BandFigures band_figures(const BandEvaluation& band, const BandInput& input)
{
    BandFigures figures;
    bool finite = band.computed;
    for (const PointFigures& p : band.points) {
        BandPoint point;
        point.frequency = p.frequency;
        point.z = p.z;
        const std::complex<double> load = input.feed == BandFeed::QuarterWave
            ? quarter_wave_input(point.z, input.zq, p.frequency, input.centre())
            : point.z;
        point.swr = swr(load, input.z0);
        point.forward_gain = p.forward_gain;
        point.back_gain = p.back_gain;
        point.front_to_back = p.front_to_back;
        // An infinite SWR passes, since it can still be ranked as the worst value; NaN cannot.
        finite = finite && !std::isnan(point.swr);
        figures.points.append(point);
    }
    figures.computed = finite && !figures.points.isEmpty();
    if (!figures.computed)
        return figures;
    const BandPoint* lowest_fb = &figures.points.front();
    const BandPoint* lowest_gain = lowest_fb;
    const BandPoint* highest_swr = lowest_fb;
    for (const BandPoint& p : figures.points) {
        // The strict comparisons keep the earliest point on a tie.
        if (p.front_to_back < lowest_fb->front_to_back)
            lowest_fb = &p;
        if (p.forward_gain < lowest_gain->forward_gain)
            lowest_gain = &p;
        if (p.swr > highest_swr->swr)
            highest_swr = &p;
    }
    figures.lowest_fb = lowest_fb->front_to_back;
    figures.lowest_fb_frequency = lowest_fb->frequency;
    figures.lowest_gain = lowest_gain->forward_gain;
    figures.lowest_gain_frequency = lowest_gain->frequency;
    figures.highest_swr = highest_swr->swr;
    figures.highest_swr_frequency = highest_swr->frequency;
    return figures;
}

Score band_score(const BandFigures& figures, const BandInput& input)
{
    if (!figures.computed)
        return {0, std::numeric_limits<double>::infinity()};
    // Limit 2 asks for 9.54 dB of return loss; a highest SWR of 3 gives 6.02 dB, so the violation
    // is 3.52.
    double violation = std::max(0.0, return_loss(input.swr_limit) - return_loss(figures.highest_swr));
    if (input.goal == BandGoal::FrontToBack)
        return {figures.lowest_fb, violation};
    violation += std::max(0.0, input.min_fb - figures.lowest_fb);
    return {figures.lowest_gain, violation};
}

bool meets_limits(const BandFigures& figures, const BandInput& input)
{
    return figures.computed && band_score(figures, input).violation == 0;
}
