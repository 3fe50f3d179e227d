#pragma once

#include "optimize/score.h"

#include <vector>

struct CompassOptions {
    Point low, high; // the box
    Point start;
    // Points evaluated with the start in the first batch (a line scanned
    // across the box, say); the compass steps from the best of them.
    std::vector<Point> scan;
    double step = 0.25;       // the first step, as a fraction of each variable's range
    double least_step = 0.02; // the compass ends once its step is below this
    int budget = 40;          // points evaluated at most, in all
};

// A compass (pattern) search for the largest value under better()'s order:
// from the best point so far, one step either way along every variable, all
// 2n points in one batch; the best of them taken when it is better, else the
// step halved, until the step is below the least or the budget is spent.
// Its batches are wide where a simplex asks a point or two at a time, so
// that every core has a solver run. Deterministic; nothing is evaluated
// here: ask() gives the points, tell() their scores in the same order.
class Compass {
public:
    explicit Compass(const CompassOptions& options);

    bool done() const;
    std::vector<Point> ask();
    void tell(const std::vector<Score>& scores);

    int evaluations() const { return evaluations_; }
    bool has_best() const { return has_best_; }
    const Point& best() const { return best_; }
    const Score& best_score() const { return best_score_; }

private:
    CompassOptions options_;
    double step_;
    bool started_ = false;
    bool stalled_ = false; // no step is left that lies in the box
    std::vector<Point> asked_;
    int evaluations_ = 0;
    bool has_best_ = false;
    Point best_;
    Score best_score_;
};
