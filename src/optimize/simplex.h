#pragma once

#include "optimize/score.h"

#include <vector>

// One Nelder-Mead simplex in the unit box [0, 1]^n, driven a batch at a time:
// ask() gives the points it needs next, tell() takes their scores in the same
// order. The classic method, one trial point at a time (the reflection, then
// the expansion or a contraction as it turns out; all vertices but the best
// at once for its first vertices and for a shrink): several simplexes side by
// side fill a batch, and no point is evaluated in vain. Only the order of
// scores (better()) is used, so constraints rank points as they should.
// Points leaving the box are moved back onto it.
class Simplex {
public:
    // The first vertex is the start with its known score; the others lie
    // step away from it along each axis (inwards where outwards leaves the box).
    Simplex(const Point& start, const Score& start_score, double step, double tolerance);

    // The simplex has shrunk below the tolerance (its vertices all within
    // tolerance of the best, in every variable).
    bool done() const;
    std::vector<Point> ask();
    void tell(const std::vector<Score>& scores);

    const Point& best() const { return vertices_[order_.front()]; }
    const Score& best_score() const { return scores_[order_.front()]; }

private:
    enum class Stage { Vertices, Reflect, Expand, ContractOutside, ContractInside, Shrink };
    void sort();
    Point trial(double t) const; // t = 1 reflects the worst vertex through the centroid of the others
    void next_step();
    void shrink();
    void replace_worst(const Point& point, const Score& score);

    std::vector<Point> vertices_;
    std::vector<Score> scores_;
    std::vector<std::size_t> order_; // best first
    std::vector<Point> asked_;
    Point reflected_; // and its score, while the step goes on
    Score reflected_score_;
    Stage stage_ = Stage::Vertices;
    double tolerance_;
};
