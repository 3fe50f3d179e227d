#pragma once

#include "optimize/axis_model.h"
#include "optimize/score.h"

#include <functional>
#include <vector>

struct ModelSearchOptions {
    Point low, high; // the box
    Point start;
    // Points evaluated with the start in the first batch (a line scanned
    // across the box, say); the search goes on from the best of them.
    std::vector<Point> scan;
    double step = 0.25;       // the first poll's step, as a fraction of each variable's range
    double least_step = 0.03; // the search ends once its step is below this
    int budget = 40;          // points evaluated at most, in all
    // The score a point would have, given its outputs (as the model predicts
    // them): the same rule that scores what the evaluation gives.
    std::function<Score(const Outputs&)> score_of;
};

// A search for the largest value under better()'s order that models what
// the evaluation gives, not the score: it polls the best point so far one
// step either way along every variable (2n points in one batch), fits every
// output with an AxisModel, and asks the model's best point within one and
// a half steps and the point halfway to it. While the model leads to better
// points it is corrected to each and asked again; when it does not, the
// poll is repeated around the best point, with the step halved when that
// poll found nothing better either. A score built from outputs in a
// non-smooth way (the worst of several frequencies, a limit) is so followed
// along its ridges and limits, where steps along one variable at a time stall.
// Deterministic; nothing is evaluated here: ask() gives the points, tell()
// their scores and outputs in the same order.
class ModelSearch {
public:
    // How far from a poll's centre its model is trusted, in poll steps.
    static constexpr double kModelReach = 1.5;

    explicit ModelSearch(const ModelSearchOptions& options);

    bool done() const;
    std::vector<Point> ask();
    void tell(const std::vector<Score>& scores, const std::vector<Outputs>& outputs);

    int evaluations() const { return evaluations_; }
    bool has_best() const { return has_best_; }
    const Point& best() const { return best_; }
    const Score& best_score() const { return best_score_; }

private:
    enum class Phase { Poll, Model };

    std::vector<Point> poll_points() const;
    void fit(const std::vector<Outputs>& outputs, const Outputs& at_centre);
    void poll_told(const std::vector<Outputs>& outputs, const Outputs& at_centre);
    void repoll();
    std::vector<Point> proposals() const;
    Point model_best() const;
    bool take(const Point& point, const Score& score, const Outputs& outputs);

    ModelSearchOptions options_;
    double step_;
    Phase phase_ = Phase::Poll;
    bool started_ = false;
    bool stalled_ = false;
    std::vector<Point> asked_;
    int evaluations_ = 0;
    bool has_best_ = false;
    Point best_;
    Score best_score_;
    Outputs best_outputs_;
    Point centre_;          // of the last poll
    std::vector<int> axes_; // of each point asked in a poll: 2i below, 2i + 1 above the centre along i; -1 none
    std::vector<Point> proposed_;
    bool improved_ = false; // since the last poll began
    AxisModel model_;
};
