/*
 * Turns the bands' scores into one number to climb, and into the choice of the antenna to report.
 * Each score is measured against its band's reference to give a margin; nest_standing reduces the
 * bands to their smallest margin and summed excess, and nest_objective joins the two under the
 * weights of the current step. A band with infinite violation makes the objective minus infinity,
 * which ranks that antenna below those with a finite one.
 */
#include "nest/nest_objective.h"

#include "optimize/box_climb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The reflector scan of the references: relative sizes either side, and
// the points of its first pass.
constexpr double kReferenceReach = 0.07;
constexpr int kReferenceScan = 29;

} // namespace

NestWeights step_weights(int step, int steps)
{
    // Over the first part the price doubles every two steps from 5 and the
    // minimum stays soft; the last steps are the strictest.
    const double part = steps > 1 ? double(step) / double(steps - 1) : 1;
    NestWeights w;
    // Of 16 steps, step 0 has a price of 5, step 4 of 20, and from step 6 the cap of 40 holds. At
    // step 6 part is 6 / 15 = 0.4, so the softness falls from 2 to 1; it is 0.5 at step 9 and 0.3
    // from step 10.
    w.price = std::min(40.0, 5 * std::pow(2.0, std::floor(step / 2.0)));
    w.softness = part < 0.4 ? 2 : part < 0.55 ? 1 : part < 0.65 ? 0.5 : 0.3;
    // A short run needs this: the last of 4 steps would otherwise have a price of only 10.
    if (step >= steps - 1)
        w = NestWeights();
    return w;
}

QList<double> nest_margins(const QList<NestBandFigures>& bands, const QList<double>& references)
{
    QList<double> margins;
    for (int b = 0; b < int(bands.size()); ++b) {
        const Score s = settled(bands[b].score);
        // The value of a score with infinite violation is ignored, whatever it holds.
        margins << (std::isinf(s.violation) ? -kInfinity : s.value - references.value(b));
    }
    return margins;
}

double nest_objective(const QList<NestBandFigures>& bands, const QList<double>& references, const NestWeights& weights)
{
    const NestStanding standing = nest_standing(bands, references);
    // Without this return an infinite margin would put infinity less infinity into the exponent
    // below, and the NaN would compare false with everything.
    if (!std::isfinite(standing.excess) || !std::isfinite(standing.margin))
        return -kInfinity;
    // The soft minimum: the smallest, less the log-sum of how near the others are.
    double near = 0;
    // The smallest margin adds exp(0) = 1, the others less the further they lie above it. Margins
    // of 1 and 3 with a softness of 2 give near = 1.37, and a soft minimum of 1 - 2 * 0.31 = 0.37.
    for (double m : nest_margins(bands, references))
        near += std::exp(-(m - standing.margin) / weights.softness);
    return standing.margin - weights.softness * std::log(near) - weights.price * standing.excess;
}

NestStanding nest_standing(const QList<NestBandFigures>& bands, const QList<double>& references)
{
    NestStanding standing{0, kInfinity};
    for (double m : nest_margins(bands, references))
        standing.margin = std::min(standing.margin, m);
    for (const NestBandFigures& band : bands)
        standing.excess += settled(band.score).violation;
    // With no band the margin would stay at its starting infinity.
    if (bands.isEmpty())
        standing.margin = 0;
    return standing;
}

int closest_design(const QList<QList<NestBandFigures>>& seen, const QList<double>& references,
                   const NestWeights& weights)
{
    int best = -1;
    double best_value = -kInfinity;
    for (int i = 0; i < int(seen.size()); ++i) {
        const double v = nest_objective(seen[i], references, weights);
        // The first antenna is taken even at minus infinity, so that an index comes back whenever
        // one was seen.
        if (best < 0 || v > best_value) {
            best = i;
            best_value = v;
        }
    }
    if (best < 0)
        return best;
    // Each move strictly improves one standing and worsens neither: it ends.
    for (bool moved = true; moved;) {
        moved = false;
        const NestStanding at = nest_standing(seen[best], references);
        // The scan stops at the first antenna that beats the current one, and the outer loop
        // starts again from index 0 with the new standing.
        for (int i = 0; i < int(seen.size()) && !moved; ++i) {
            const NestStanding other = nest_standing(seen[i], references);
            if (other.excess <= at.excess && other.margin >= at.margin
                && (other.excess < at.excess || other.margin > at.margin)) {
                best = i;
                moved = true;
            }
        }
    }
    return best;
}

QList<double> reflector_references(const NestModel& model, const NestInput& input)
{
    const NestModelParts& parts = model.parts();
    QList<double> references;
    for (int b = 0; b < int(parts.design.bands.size()); ++b) {
        const NestBand& band = input.bands.value(b);
        const auto goal = [&](const Point& x) {
            // The feed is chosen anew at each x, so the reference may be reached on another feed
            // than the band has as it stands.
            const Score s = settled(nest_band_figures(model.predict_band(b, x), band).score);
            return std::isinf(s.violation) ? -kInfinity : s.value;
        };
        int reflector = -1;
        for (int v = 0; v < int(parts.variables.size()); ++v) {
            const NestVariable& variable = parts.variables[v];
            const LoopIndex l = variable.loops.value(0);
            if (variable.kind == NestVariable::Kind::Size && l.band == b
                && parts.design.bands[b].loops[l.loop].role == LoopRole::Reflector)
                reflector = v;
        }
        const Point none(parts.variables.size(), 0.0);
        // The unchanged antenna sets the first mark and best only rises from it, so the reference
        // is not below the goal as it stands.
        double best = goal(none);
        if (reflector >= 0) {
            Point x = none, best_x = none;
            for (int i = 0; i < kReferenceScan; ++i) {
                x[reflector] = -kReferenceReach + 2 * kReferenceReach * i / (kReferenceScan - 1);
                const double g = goal(x);
                if (g > best) {
                    best = g;
                    best_x = x;
                }
            }
            // Then finer, within a scan step either side of the best.
            Point low = best_x, high = best_x;
            // Only the reflector's entry gets any width, 0.005 either side; low and high stay
            // equal for the other variables, which holds them still during the climb.
            low[reflector] -= 2 * kReferenceReach / (kReferenceScan - 1);
            high[reflector] += 2 * kReferenceReach / (kReferenceScan - 1);
            best = std::max(best, climb_in_box(goal, best_x, low, high, 200).value);
        }
        references << best;
    }
    return references;
}
