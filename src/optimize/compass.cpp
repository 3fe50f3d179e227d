/*
 * Keeps the best point and a step size between batches: ask() spreads points around the best,
 * tell() moves it or halves the step. Each batch must be told before the next is asked, as scores
 * are matched to asked_ by index.
 */
#include "optimize/compass.h"

#include <algorithm>

Compass::Compass(const CompassOptions& options) : options_(options), step_(options.step) {}

bool Compass::done() const
{
    if (evaluations_ >= options_.budget || stalled_)
        return true;
    return started_ && step_ < options_.least_step;
}

std::vector<Point> Compass::ask()
{
    asked_.clear();
    if (done())
        return asked_;
    const std::size_t left = std::size_t(options_.budget - evaluations_);
    if (!started_) {
        asked_.push_back(options_.start);
        asked_.insert(asked_.end(), options_.scan.begin(), options_.scan.end());
    } else {
        for (std::size_t i = 0; i < best_.size(); ++i) {
            const double width = options_.high[i] - options_.low[i];
            for (double sign : {-1.0, 1.0}) {
                Point p = best_;
                p[i] = std::clamp(best_[i] + sign * step_ * width, options_.low[i], options_.high[i]);
                // A step clamped back onto the best point, as at the box's edge, would waste an
                // evaluation.
                if (p[i] != best_[i])
                    asked_.push_back(p);
            }
        }
        stalled_ = asked_.empty();
    }
    // Cuts the batch's tail so the budget is never exceeded.
    if (asked_.size() > left)
        asked_.resize(left);
    return asked_;
}

void Compass::tell(const std::vector<Score>& scores)
{
    evaluations_ += int(std::min(scores.size(), asked_.size()));
    bool improved = false;
    for (std::size_t i = 0; i < scores.size() && i < asked_.size(); ++i)
        if (!has_best_ || better(scores[i], best_score_)) {
            improved = improved || has_best_;
            best_ = asked_[i];
            best_score_ = scores[i];
            has_best_ = true;
        }
    // The first batch takes no step, so it never halves one.
    if (started_ && !improved)
        step_ /= 2;
    started_ = true;
    asked_.clear();
}
