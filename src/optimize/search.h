#pragma once

#include "optimize/score.h"
#include "optimize/simplex.h"

#include <functional>
#include <vector>

struct SearchOptions {
    Point low, high;          // the box of the free variables
    std::vector<Point> seeds; // points tried along with the grid (a known good design, say)
    // The seeds' scores when already known, one for each seed: with no grid
    // the seeds are then not asked again and the simplexes start from them.
    std::vector<Score> seed_scores;
    int grid = 5;               // points per variable of the coarse grid, at the centres of its cells
    int local_searches = 3;     // simplexes started from the best, mutually apart, points of the grid
    double step = 0.1;          // a simplex's first step, as a fraction of each variable's range
    double tolerance = 1e-3;    // a simplex ends once it is this small, the same fraction
    int restarts = 1;           // times a converged simplex starts again, fresh, from its best point
    double restart_step = 0.05; // the fresh simplex's first step, the same fraction
    int budget = 400;           // points evaluated at most, in all
};

// A global-then-local search for the largest value (under the constraints of
// better()): one batch with the seeds and a coarse grid over the box, then
// Nelder-Mead simplexes from the best few grid points, side by side, all of
// their points of a step in one batch. A simplex that has converged starts
// again from its best point with a fresh simplex (options.restarts times,
// of options.restart_step), since a simplex can stall on a ridge, as on the
// top of a max-min. Deterministic: the same options and
// scores give the same points. Driven a batch at a time: ask() gives the
// points to evaluate, tell() their scores in the same order; nothing is
// evaluated here. Never asks for more points than the budget leaves.
class Search {
public:
    explicit Search(const SearchOptions& options);

    bool done() const;
    std::vector<Point> ask();
    void tell(const std::vector<Score>& scores);

    int evaluations() const { return evaluations_; }
    // The search ended (or will) because the budget left too few points for
    // the next step of a simplex that had not converged.
    bool budget_spent() const { return budget_spent_; }
    bool has_best() const { return has_best_; }
    const Point& best() const { return best_; }
    const Score& best_score() const { return best_score_; }

private:
    Point to_box(const Point& unit) const;
    Point to_unit(const Point& point) const;
    void start_simplexes(const std::vector<Point>& points, const std::vector<Score>& scores);

    SearchOptions options_;
    bool grid_done_ = false;
    struct Local {
        Simplex simplex;
        int restarts_left;
    };
    bool finished(const Local& local) const { return local.simplex.done() && local.restarts_left == 0; }

    std::vector<Local> locals_;
    struct Asking {
        std::size_t simplex;
        std::size_t count; // its points in the last batch, in turn
    };
    std::vector<Asking> asking_; // the simplexes the last ask() spoke for
    std::vector<Point> asked_;   // in the box's units
    int evaluations_ = 0;
    bool budget_spent_ = false;
    bool has_best_ = false;
    Point best_;
    Score best_score_;
};

// Evaluates a whole batch of points, one score each, in order. Fewer scores
// than points (none, say) stop the search.
using BatchCost = std::function<std::vector<Score>(const std::vector<Point>&)>;

struct SearchResult {
    Point best;
    Score score;
    int evaluations = 0;
    int batches = 0;
    bool budget_spent = false;
    bool stopped = false; // the cost function stopped it
};

// Runs the search to its end against the cost function.
SearchResult maximise(const SearchOptions& options, const BatchCost& cost);
