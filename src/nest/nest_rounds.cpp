// The rounds of the design of several bands: band after band searched with
// the others present, each kept only if the whole antenna is no worse.
#include "nest/nest_planner.h"

#include "nest/evaluation_outputs.h"
#include "nest/loop_space.h"
#include "nest/nest_search_options.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// dB of the goal a dB of excess over the limits costs the search.
constexpr double kExcessPrice = 10;

// dB of its goal a watched band may lose to another band's search (it has
// its own turn to win them back); beyond, every dB counts as an excess.
constexpr double kWatchedAllowance = 1.5;

// dB of its goal a band within its limits may have lost since its own
// search and still be left alone in the next round.
constexpr double kLeftAlone = 1;

// What the search climbs: the goal less a price on the excess, so that it
// can walk along the limit instead of stopping at it.
Score priced(const Score& score)
{
    const Score s = settled(score);
    return {std::isfinite(s.violation) ? s.value - kExcessPrice * s.violation : -1e9, 0};
}

} // namespace

bool NestPlanner::prepare_round()
{
    const NestInput& input = result_.input;
    if (!nearby_) {
        if (band_ == 0) {
            if (result_.rounds >= input.rounds) {
                end_rounds();
                return false;
            }
            round_moved_ = false;
        }
        watched_ = watched_bands(current_, band_, input.unused.kind);
        // A band outside its limits gets twice the budget and the reach: it has the limits to reach first.
        const bool outside = settled(result_.figures[band_].score).violation > 0;
        if (!outside && result_.rounds > 0
            && settled(result_.figures[band_].score).value >= searched_[band_] - kLeftAlone)
            return next_band(); // no band has taken much from it since its own search
        const int budget = input.nested_budget * (outside ? 2 : 1);
        priced_ = !outside;
        ModelSearchOptions options =
            nearby_search_options(current_.bands[band_], free_positions_, budget, result_.rounds == 0, outside ? 2 : 1);
        options.score_of = [this](const Outputs& outputs) {
            const QList<BandEvaluation> bands = evaluations_of_outputs(outputs, round_shape_);
            return bands.isEmpty() ? Score{0, std::numeric_limits<double>::infinity()} : climbed(round_score(bands));
        };
        nearby_ = std::make_unique<ModelSearch>(options);
        round_shape_.clear();
    }
    const std::vector<Point> points = nearby_->ask();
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
    nearby_.reset();
    if (best == current_.bands[band_]) {
        searched_[band_] = settled(result_.figures[band_].score).value;
        return next_band();
    }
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
    return band_of_loop_point(point, current_.bands[band_], free_positions_);
}

Score NestPlanner::climbed(const Score& score) const
{
    return priced_ ? priced(score) : score;
}

Score NestPlanner::round_score(const QList<BandEvaluation>& bands) const
{
    Score score = nest_band_figures(bands.value(0), result_.input.bands[band_]).score;
    // A band outside its limits reaches towards them without giving up its own goal.
    if (!priced_)
        score.violation += std::max(0.0, settled(result_.figures[band_].score).value - settled(score).value);
    // What the candidate costs a watched band counts as an excess: its goal
    // lost beyond the allowance, its excess grown.
    for (int w = 0; w < int(watched_.size()); ++w) {
        const int band = watched_[w];
        const Score was = settled(result_.figures[band].score);
        const Score now = settled(nest_band_figures(bands.value(1 + w), result_.input.bands[band]).score);
        score.violation +=
            std::max(0.0, was.value - kWatchedAllowance - now.value) + std::max(0.0, now.violation - was.violation);
    }
    return score;
}

void NestPlanner::tell_round(const QList<DesignEvaluation>& designs)
{
    const int per_point = 1 + int(watched_.size());
    std::vector<Score> scores;
    std::vector<Outputs> outputs;
    for (qsizetype d = 0; d + per_point <= ask_.designs.size(); d += per_point) {
        QList<BandEvaluation> bands{designs.value(d).bands.value(band_)};
        for (int w = 0; w < int(watched_.size()); ++w)
            bands << designs.value(d + 1 + w).bands.value(watched_[w]);
        const Score score = round_score(bands);
        outputs.push_back(evaluation_outputs(bands));
        if (round_shape_.isEmpty() && !outputs.back().empty())
            round_shape_ = bands;
        // The band keeps the best in better()'s order (within the limits first).
        if (!has_round_best_ || better(score, round_score_)) {
            has_round_best_ = true;
            round_score_ = score;
            round_best_ = ask_.designs[d].bands[band_];
        }
        scores.push_back(climbed(score));
    }
    result_.candidates += int(scores.size());
    nearby_->tell(scores, outputs);
}

void NestPlanner::tell_whole(const DesignEvaluation& design)
{
    const QList<NestBandFigures> figures = whole_figures(design);
    if (!nest_better(result_.figures, figures)) {
        current_ = result_.design = moved_;
        result_.figures = figures;
        round_moved_ = true;
    }
    searched_[band_] = settled(result_.figures[band_].score).value;
    step_ = Step::Round;
    next_band();
}
