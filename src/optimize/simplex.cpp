/*
 * Climbs with a simplex of one vertex more than there are variables, as a state machine: asked_
 * holds the points whose scores are wanted and stage_ tells tell() how to read them. A tell()
 * either replaces the worst vertex and reflects anew, asks for another trial on the same line, or
 * shrinks. Vertices keep their places in vertices_ and scores_; only order_ is sorted, and best()
 * and trial() rely on it being current.
 */
#include "optimize/simplex.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The usual coefficients: reflection 1, expansion 2, contraction and shrink 1/2.
constexpr double kExpansion = 2;
constexpr double kContraction = 0.5;
constexpr double kShrink = 0.5;

Point clamped(Point p)
{
    for (double& x : p)
        x = std::clamp(x, 0.0, 1.0);
    return p;
}

// c + t (towards - c)
Point along(const Point& c, const Point& towards, double t)
{
    Point p(c.size());
    for (std::size_t i = 0; i < c.size(); ++i)
        p[i] = c[i] + t * (towards[i] - c[i]);
    return clamped(p);
}

} // namespace

Simplex::Simplex(const Point& start, const Score& start_score, double step, double tolerance) : tolerance_(tolerance)
{
    const Point origin = clamped(start);
    vertices_.push_back(origin);
    scores_.push_back(start_score);
    for (std::size_t i = 0; i < origin.size(); ++i) {
        Point p = origin;
        // With a step of 0.1, 0.5 goes to 0.6 but 0.95 goes inwards to 0.85, since clamping at 1
        // would make the simplex flatter along that axis.
        p[i] = origin[i] + step <= 1 ? origin[i] + step : origin[i] - step;
        asked_.push_back(clamped(p));
    }
    // Lets best() and best_score() work before the first tell().
    order_ = {0};
}

bool Simplex::done() const
{
    // Only the start is in vertices_ as yet, and alone it would pass for converged. asked_ is
    // empty here only when there are no variables.
    if (stage_ == Stage::Vertices)
        return asked_.empty();
    const Point& b = best();
    for (const Point& v : vertices_)
        for (std::size_t i = 0; i < v.size(); ++i)
            if (std::fabs(v[i] - b[i]) > tolerance_)
                return false;
    return true;
}

void Simplex::sort()
{
    order_.resize(vertices_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::size_t a, std::size_t b) { return better(scores_[a], scores_[b]); });
}

Point Simplex::trial(double t) const
{
    // On the line from the worst vertex through the centroid of the others.
    const std::size_t n = vertices_.size() - 1;
    // The worst vertex is left out of the mean. With the centroid at 0.5 and the worst at 0.3, t =
    // 1 gives 0.7, t = 2 gives 0.9, t = 0.5 gives 0.6 and t = -0.5 gives 0.4.
    Point centroid(vertices_[0].size(), 0.0);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < centroid.size(); ++i)
            centroid[i] += vertices_[order_[k]][i] / n;
    return along(centroid, vertices_[order_.back()], -t);
}

std::vector<Point> Simplex::ask()
{
    return asked_;
}

void Simplex::replace_worst(const Point& point, const Score& score)
{
    // The point may be an element of asked_, so it must be copied before next_step() overwrites
    // that list.
    vertices_[order_.back()] = point;
    scores_[order_.back()] = score;
    next_step();
}

void Simplex::next_step()
{
    sort();
    stage_ = Stage::Reflect;
    asked_ = {trial(1)};
}

void Simplex::shrink()
{
    // Nothing on the line helps: every vertex moves halfway to the best.
    const Point b = best();
    // Point k - 1 belongs to vertex order_[k], so order_ must not be sorted until tell() has
    // stored the scores. The best vertex keeps its place and score.
    asked_.clear();
    for (std::size_t k = 1; k < order_.size(); ++k)
        asked_.push_back(along(b, vertices_[order_[k]], kShrink));
    stage_ = Stage::Shrink;
}

void Simplex::tell(const std::vector<Score>& scores)
{
    switch (stage_) {
    case Stage::Vertices:
        for (std::size_t i = 0; i < asked_.size(); ++i) {
            vertices_.push_back(asked_[i]);
            scores_.push_back(scores[i]);
        }
        return next_step();
    case Stage::Shrink:
        for (std::size_t k = 1; k < order_.size(); ++k) {
            vertices_[order_[k]] = asked_[k - 1];
            scores_[order_[k]] = scores[k - 1];
        }
        return next_step();
    case Stage::Reflect: {
        reflected_ = asked_[0];
        reflected_score_ = scores[0];
        const Score& r = reflected_score_;
        // Take vertex scores of 9, 7 and 4, higher being better. A reflection of 10 tries the
        // expansion, 8 replaces the worst at once, 5 contracts on the outside, and 4 or less
        // contracts on the inside.
        if (better(r, best_score())) {
            stage_ = Stage::Expand;
            asked_ = {trial(kExpansion)};
        } else if (better(r, scores_[order_[order_.size() - 2]])) {
            replace_worst(reflected_, r);
        } else if (better(r, scores_[order_.back()])) {
            stage_ = Stage::ContractOutside;
            asked_ = {trial(kContraction)};
        } else {
            stage_ = Stage::ContractInside;
            asked_ = {trial(-kContraction)};
        }
        return;
    }
    case Stage::Expand:
        // If going further did not help, the reflection is kept, which already beat the best
        // vertex.
        if (better(scores[0], reflected_score_))
            return replace_worst(asked_[0], scores[0]);
        return replace_worst(reflected_, reflected_score_);
    case Stage::ContractOutside:
        // A tie with the reflection is accepted here, whereas the inside contraction must strictly
        // beat the worst vertex.
        if (!better(reflected_score_, scores[0]))
            return replace_worst(asked_[0], scores[0]);
        return shrink();
    case Stage::ContractInside:
        if (better(scores[0], scores_[order_.back()]))
            return replace_worst(asked_[0], scores[0]);
        return shrink();
    }
}
