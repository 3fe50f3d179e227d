/*
 * Alternates between polling around a centre and trying points that a fitted model proposes. ask()
 * and tell() must take turns: ask() records the batch and the axis of each poll point, and tell()
 * uses those records to keep the best point, fit or correct the model, and choose the next phase.
 * A model batch without improvement leads back to a poll around the best point.
 */
#include "optimize/model_search.h"

#include <algorithm>
#include <cmath>

ModelSearch::ModelSearch(const ModelSearchOptions& options)
    : options_(options),
      step_(options.step),
      centre_(options.start)
{
}

bool ModelSearch::done() const
{
    if (evaluations_ >= options_.budget || stalled_)
        return true;
    // The step counts only once a batch has been told, so the start is still evaluated when the
    // first step is already below the least.
    return started_ && step_ < options_.least_step;
}

// Below comes before above for each variable, so a point's index is 2i or 2i + 1, which ask()
// stores in axes_ and fit() decodes.
std::vector<Point> ModelSearch::poll_points() const
{
    std::vector<Point> points;
    for (std::size_t i = 0; i < centre_.size(); ++i) {
        const double width = options_.high[i] - options_.low[i];
        for (double sign : {-1.0, 1.0}) {
            Point p = centre_;
            p[i] = std::clamp(centre_[i] + sign * step_ * width, options_.low[i], options_.high[i]);
            points.push_back(p);
        }
    }
    return points;
}

std::vector<Point> ModelSearch::ask()
{
    asked_.clear();
    axes_.clear();
    if (done())
        return asked_;
    if (phase_ == Phase::Model) {
        asked_ = proposed_;
    } else {
        if (!started_) {
            asked_.push_back(options_.start);
            asked_.insert(asked_.end(), options_.scan.begin(), options_.scan.end());
        }
        axes_.assign(asked_.size(), -1);
        const std::vector<Point> poll = poll_points();
        // Points clamped back onto the centre are left out. Storing k itself, not the position in
        // the batch, keeps the axis and side right despite the gaps.
        for (std::size_t k = 0; k < poll.size(); ++k)
            if (poll[k] != centre_) {
                asked_.push_back(poll[k]);
                axes_.push_back(int(k));
            }
        // After the first batch, a poll whose points all fall on the centre has nothing to ask,
        // and done() then ends the search.
        stalled_ = started_ && asked_.empty();
    }
    const std::size_t left = std::size_t(std::max(0, options_.budget - evaluations_));
    if (asked_.size() > left) {
        // Points are cut from the end, so the start and scan outlast the poll points. axes_ is
        // empty in the model phase, and the minimum keeps it from growing.
        asked_.resize(left);
        axes_.resize(std::min(axes_.size(), left));
    }
    return asked_;
}

// Keeps the point if it is the first or better than the best. The first returns false: it is a
// baseline, not an improvement that would spare the step from halving.
bool ModelSearch::take(const Point& point, const Score& score, const Outputs& outputs)
{
    if (has_best_ && !better(score, best_score_))
        return false;
    const bool improved = has_best_;
    has_best_ = true;
    best_ = point;
    best_score_ = score;
    best_outputs_ = outputs;
    return improved;
}

void ModelSearch::tell(const std::vector<Score>& scores, const std::vector<Outputs>& outputs)
{
    const std::size_t n = std::min({scores.size(), outputs.size(), asked_.size()});
    evaluations_ += int(n);
    const bool first = !started_;
    started_ = true;
    // The poll's centre: the start in the first batch, else the best point it was laid around.
    const Outputs at_centre = first ? (n > 0 ? outputs[0] : Outputs()) : best_outputs_;
    // at_centre had to be copied before this loop, since take() may replace best_outputs_ with
    // those of another point.
    bool improved = false;
    for (std::size_t k = 0; k < n; ++k)
        improved = take(asked_[k], scores[k], outputs[k]) || improved;
    improved_ = improved_ || improved;
    if (phase_ == Phase::Poll) {
        poll_told(outputs, at_centre);
    } else if (improved) {
        // The shift makes the model match the new best point, so the next proposals are compared
        // with a real result.
        model_.correct(best_, best_outputs_);
        proposed_ = proposals();
        if (proposed_.empty())
            repoll();
    } else {
        repoll();
    }
    asked_.clear();
}

void ModelSearch::poll_told(const std::vector<Outputs>& outputs, const Outputs& at_centre)
{
    fit(outputs, at_centre);
    for (std::size_t i = 0; i < centre_.size(); ++i) {
        const double reach = kModelReach * step_ * (options_.high[i] - options_.low[i]);
        // The small margin keeps rounding from rejecting a point exactly at the reach. On leaving
        // here the phase is still Poll and the step is not halved.
        if (std::fabs(best_[i] - centre_[i]) > reach * (1 + 1e-9)) {
            // A scan found a best point beyond the model's reach: poll there first.
            centre_ = best_;
            improved_ = false;
            return;
        }
    }
    proposed_ = proposals();
    if (proposed_.empty())
        repoll();
    else
        phase_ = Phase::Model;
}

// improved_ covers the last poll and the model batches after it, so the step halves only when none
// of them gained. Clearing it starts the account for the new poll.
void ModelSearch::repoll()
{
    if (!improved_)
        step_ /= 2;
    improved_ = false;
    centre_ = best_;
    phase_ = Phase::Poll;
}

void ModelSearch::fit(const std::vector<Outputs>& outputs, const Outputs& at_centre)
{
    // Reset first, so that without centre outputs the model is invalid and proposals() returns
    // nothing, instead of an old fit being reused.
    model_ = AxisModel();
    if (at_centre.empty())
        return;
    const std::size_t dims = centre_.size();
    std::vector<double> below_steps(dims, 0), above_steps(dims, 0);
    std::vector<Outputs> below(dims), above(dims);
    for (std::size_t k = 0; k < axes_.size() && k < outputs.size(); ++k) {
        if (axes_[k] < 0)
            continue;
        const std::size_t i = std::size_t(axes_[k] / 2);
        // Measured from the point asked, because clamping may have made the step shorter than
        // step_ times the range.
        const double distance = std::fabs(asked_[k][i] - centre_[i]);
        if (axes_[k] % 2) {
            above_steps[i] = distance;
            above[i] = outputs[k];
        } else {
            below_steps[i] = distance;
            below[i] = outputs[k];
        }
    }
    model_ = AxisModel(centre_, at_centre, below_steps, below, above_steps, above);
}

std::vector<Point> ModelSearch::proposals() const
{
    if (!model_.valid() || !options_.score_of)
        return {};
    const Point x = model_best();
    // Both scores come from the model, so a proposal must promise a gain by the model's own
    // measure before it costs an evaluation.
    if (!better(options_.score_of(model_.predict(x)), options_.score_of(model_.predict(best_))))
        return {};
    Point half(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        half[i] = (x[i] + best_[i]) / 2;
    std::vector<Point> points{x};
    // When x and best_ are nearly equal the midpoint can round onto either, and would be evaluated
    // twice.
    if (half != x && half != best_)
        points.push_back(half);
    return points;
}
