#include "band/band_figures.h"
#include "base/number_forms.h"

#include "analysis/analysis_decks.h"
#include "analysis/matching.h"
#include "analysis/swr.h"
#include "nec/deck_builder.h"
#include "nec/takeoff.h"

#include <cmath>
#include <limits>

namespace {

// Return loss in dB of a line with this SWR: 0 for an infinite SWR.
double return_loss(double swr)
{
    return std::isinf(swr) ? 0 : -20 * std::log10((swr - 1) / (swr + 1));
}

} // namespace

QList<double> band_frequencies(const BandInput& input)
{
    const FrequencySteps steps = linear_steps(input.low, input.high, input.points);
    QList<double> frequencies;
    // To the hertz: the card's step is written to 12 digits, and the last
    // frequency would read 14.3499999999998 rather than 14.35.
    for (int i = 0; i < steps.count; ++i)
        frequencies << std::round((steps.start + i * steps.step) * 1e6) / 1e6;
    return frequencies;
}

QStringList band_deck(const QuadDesign& design, const BandInput& input)
{
    DeckOptions options;
    options.frequencies = linear_steps(input.low, input.high, input.points);
    options.cuts = {boom_directions(input.elevation)};
    return build_deck(design, options);
}

BandFigures band_figures(const QList<FrequencyBlock>& report, const QuadDesign& design, const BandInput& input,
                         QString& problem)
{
    BandFigures figures;
    problem.clear();
    const QList<double> frequencies = band_frequencies(input);
    if (report.size() != frequencies.size()) {
        problem = QStringLiteral("The solver's report of a design holds %1 of the band's %2 frequencies.")
                      .arg(report.size())
                      .arg(frequencies.size());
        return figures;
    }
    const double forward = forward_phi(design);
    const double back = 180 - forward;
    bool finite = true;
    for (qsizetype i = 0; i < report.size(); ++i) {
        const FrequencyBlock& block = report[i];
        const double f = frequencies[i];
        const PatternRow* front =
            block.tables.isEmpty() ? nullptr : boom_row(block.tables[0], input.elevation, forward);
        const PatternRow* rear = block.tables.isEmpty() ? nullptr : boom_row(block.tables[0], input.elevation, back);
        if (!same_frequency(block.frequency, f) || !block.has_feed || !front || !rear) {
            problem = QStringLiteral("The solver's report of a design lacks the feed impedance or the gains at %1.")
                          .arg(mhz_text(f));
            return figures;
        }
        BandPoint point;
        point.frequency = f;
        point.z = {block.resistance, block.reactance};
        const std::complex<double> load =
            input.feed == BandFeed::QuarterWave ? quarter_wave_input(point.z, input.zq, f, input.centre()) : point.z;
        point.swr = swr(load, input.z0);
        point.forward_gain = front->gain;
        point.back_gain = rear->gain;
        point.front_to_back = front->gain - rear->gain;
        finite = finite && std::isfinite(block.resistance) && std::isfinite(block.reactance)
            && std::isfinite(point.front_to_back) && !std::isnan(point.swr);
        figures.points.append(point);
    }
    figures.computed = finite;
    if (!finite)
        return figures;
    const BandPoint* lowest_fb = &figures.points.front();
    const BandPoint* lowest_gain = lowest_fb;
    const BandPoint* highest_swr = lowest_fb;
    for (const BandPoint& p : figures.points) {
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
