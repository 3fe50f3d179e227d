// The rounds of the design of several bands: band after band searched with
// the others present, each kept only if the whole antenna is no worse.
#include "nest/nest_planner.h"

#include "nest/element_space.h"
#include "nest/nest_search_options.h"

#include <algorithm>
#include <cmath>

namespace {

// dB of the goal a dB of excess over the limits costs the compass.
constexpr double kExcessPrice = 10;

} // namespace

bool NestPlanner::prepare_round()
{
    const NestInput& input = result_.input;
    if (!compass_) {
        if (band_ == 0 && result_.rounds >= input.rounds) {
            end_rounds();
            return false;
        }
        if (band_ == 0)
            round_moved_ = false;
        watched_ = watched_bands(current_, band_, input.unused.kind);
        compass_ = std::make_unique<Compass>(nearby_compass_options(
            current_.bands[band_], input.elements, free_positions_, input.nested_budget, result_.rounds == 0));
    }
    const std::vector<Point> points = compass_->ask();
    if (!points.empty()) {
        ask_.options = nest_evaluation(input, result_.elevations);
        for (const Point& p : points) {
            Antenna candidate = current_;
            candidate.bands[band_] = round_band(p);
            for (int b : QList<int>{band_} + watched_) {
                ask_.designs << candidate;
                ask_.options.sole_band << b;
            }
        }
        return true;
    }
    const AntennaBand best = has_round_best_ ? round_best_ : current_.bands[band_];
    has_round_best_ = false;
    compass_.reset();
    if (best == current_.bands[band_])
        return next_band();
    // The band's best, seen with it alone fed, stands only if the whole antenna is no worse for it.
    moved_ = current_;
    moved_.bands[band_] = best;
    step_ = Step::Whole;
    return false;
}

bool NestPlanner::next_band()
{
    if (++band_ < current_.bands.size())
        return false;
    band_ = 0;
    ++result_.rounds;
    if (!round_moved_ || result_.rounds >= result_.input.rounds)
        end_rounds();
    return false;
}

AntennaBand NestPlanner::round_band(const Point& point) const
{
    const AntennaBand& band = current_.bands[band_];
    QList<double> positions;
    if (!free_positions_)
        for (const QuadLoop& loop : band.loops)
            positions << loop.position;
    return band_at(point, band.frequency, result_.input.elements, positions);
}

void NestPlanner::tell_round(const QList<DesignEvaluation>& designs)
{
    const int per_point = 1 + int(watched_.size());
    std::vector<Score> scores;
    for (qsizetype d = 0; d + per_point <= ask_.designs.size(); d += per_point) {
        Score score = nest_band_figures(designs.value(d).bands.value(band_), result_.input.bands[band_]).score;
        // What the candidate costs a watched band counts as an excess: its goal
        // lost below where it was and below this band's own, its excess grown.
        const double own = settled(score).value;
        for (int w = 0; w < int(watched_.size()); ++w) {
            const int band = watched_[w];
            const Score was = settled(result_.figures[band].score);
            const Score now =
                settled(nest_band_figures(designs.value(d + 1 + w).bands.value(band), result_.input.bands[band]).score);
            score.violation +=
                std::max(0.0, std::min(was.value, own) - now.value) + std::max(0.0, now.violation - was.violation);
        }
        // The band keeps the best in better()'s order (within the limits
        // first); the compass climbs the goal less a price on the excess, so
        // that it can walk along the limit instead of stopping at it.
        if (!has_round_best_ || better(score, round_score_)) {
            has_round_best_ = true;
            round_score_ = score;
            round_best_ = ask_.designs[d].bands[band_];
        }
        const Score s = settled(score);
        scores.push_back({std::isfinite(s.violation) ? s.value - kExcessPrice * s.violation : -1e9, 0});
    }
    result_.candidates += int(scores.size());
    compass_->tell(scores);
}

void NestPlanner::tell_whole(const DesignEvaluation& design)
{
    const QList<NestBandFigures> figures = whole_figures(design);
    if (!nest_better(result_.figures, figures)) {
        current_ = result_.design = moved_;
        result_.figures = figures;
        round_moved_ = true;
    }
    step_ = Step::Round;
    next_band();
}
