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
        p[i] = origin[i] + step <= 1 ? origin[i] + step : origin[i] - step;
        asked_.push_back(clamped(p));
    }
    order_ = {0};
}

bool Simplex::done() const
{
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

std::vector<Point> Simplex::ask()
{
    if (stage_ != Stage::Step)
        return asked_; // the vertices or the shrunk simplex, set by the last tell
    // The centroid of every vertex but the worst, and the four trial points
    // on the line from the worst through it.
    const std::size_t n = vertices_.size() - 1;
    Point centroid(vertices_[0].size(), 0.0);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < centroid.size(); ++i)
            centroid[i] += vertices_[order_[k]][i] / n;
    const Point& worst = vertices_[order_.back()];
    const Point reflected = along(centroid, worst, -1);
    asked_ = {reflected, along(centroid, worst, -kExpansion), along(centroid, worst, -kContraction),
              along(centroid, worst, kContraction)};
    return asked_;
}

void Simplex::replace_worst(const Point& point, const Score& score)
{
    vertices_[order_.back()] = point;
    scores_[order_.back()] = score;
}

void Simplex::tell(const std::vector<Score>& scores)
{
    if (stage_ == Stage::Vertices || stage_ == Stage::Shrink) {
        if (stage_ == Stage::Vertices) {
            for (std::size_t i = 0; i < asked_.size(); ++i) {
                vertices_.push_back(asked_[i]);
                scores_.push_back(scores[i]);
            }
        } else {
            for (std::size_t k = 1, i = 0; k < order_.size(); ++k, ++i) {
                vertices_[order_[k]] = asked_[i];
                scores_[order_[k]] = scores[i];
            }
        }
        asked_.clear();
        stage_ = Stage::Step;
        sort();
        return;
    }

    const Score& r = scores[0];
    const Score& e = scores[1];
    const Score& outside = scores[2];
    const Score& inside = scores[3];
    const Score best_now = best_score();
    const Score second_worst = scores_[order_[order_.size() - 2]];
    const Score worst = scores_[order_.back()];
    if (better(r, best_now)) {
        if (better(e, r))
            replace_worst(asked_[1], e);
        else
            replace_worst(asked_[0], r);
    } else if (better(r, second_worst)) {
        replace_worst(asked_[0], r);
    } else if (better(r, worst) && !better(r, outside)) {
        replace_worst(asked_[2], outside);
    } else if (!better(r, worst) && better(inside, worst)) {
        replace_worst(asked_[3], inside);
    } else {
        // Nothing on the line helps: pull every vertex halfway to the best.
        const Point b = best();
        asked_.clear();
        for (std::size_t k = 1; k < order_.size(); ++k)
            asked_.push_back(along(b, vertices_[order_[k]], kShrink));
        stage_ = Stage::Shrink;
        return;
    }
    asked_.clear();
    sort();
}
