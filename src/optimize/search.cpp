/*
 * Finds the best scoring point in a box through alternating calls of ask() and tell(). The first
 * batch holds the seeds and the grid, and start_simplexes() turns its scores into simplexes that
 * supply the later batches. The simplexes work in unit coordinates, while asked_ and best_ are in
 * the box's units, so points are converted on the way in and out. Each tell() must follow its own
 * ask(), because it matches scores to asked_ and asking_ by position. maximise() runs this loop
 * against a cost function.
 */
#include "optimize/search.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The grid's points in the unit box: every combination of the cell centres,
// the first variable changing slowest.
std::vector<Point> unit_grid(std::size_t dimensions, int per_variable)
{
    // The single empty point is what the first variable extends; from an empty list nothing would
    // grow. With 5 per variable the list goes from 1 to 5 to 25 points.
    std::vector<Point> points(1, Point());
    for (std::size_t d = 0; d < dimensions; ++d) {
        std::vector<Point> longer;
        for (const Point& p : points)
            for (int i = 0; i < per_variable; ++i) {
                Point q = p;
                // With 5 cells the centres are 0.1, 0.3, 0.5, 0.7 and 0.9, so no grid point lies
                // on the box's edge.
                q.push_back((i + 0.5) / per_variable);
                longer.push_back(q);
            }
        points = longer;
    }
    return points;
}

// Not neighbours on the grid: more than one cell apart in some variable.
bool apart(const Point& a, const Point& b, double cell)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > cell * 1.5)
            return true;
    return false;
}

} // namespace

Search::Search(const SearchOptions& options) : options_(options)
{
    // If the number of scores differs from the number of seeds, the scores are ignored and the
    // seeds are asked in the first batch.
    const bool known =
        options.grid == 0 && !options.seeds.empty() && options.seed_scores.size() == options.seeds.size();
    if (!known || options.budget <= 0)
        return;
    asked_ = options.seeds;
    for (std::size_t i = 0; i < asked_.size(); ++i)
        if (!has_best_ || better(options.seed_scores[i], best_score_)) {
            best_ = asked_[i];
            best_score_ = options.seed_scores[i];
            has_best_ = true;
        }
    // Set here so that ask() skips the first batch. evaluations_ stays 0: seeds with known scores
    // use none of the budget.
    grid_done_ = true;
    start_simplexes(asked_, options.seed_scores);
    asked_.clear();
}

Point Search::to_box(const Point& unit) const
{
    Point p(unit.size());
    for (std::size_t i = 0; i < unit.size(); ++i)
        p[i] = options_.low[i] + unit[i] * (options_.high[i] - options_.low[i]);
    return p;
}

Point Search::to_unit(const Point& point) const
{
    Point u(point.size());
    for (std::size_t i = 0; i < point.size(); ++i) {
        const double width = options_.high[i] - options_.low[i];
        // A variable with no width would divide by zero, so it maps to 0, which to_box() turns
        // back into low. In a range of 10 to 20, 12.5 becomes 0.25 and 25 is held at 1.
        u[i] = width > 0 ? std::clamp((point[i] - options_.low[i]) / width, 0.0, 1.0) : 0;
    }
    return u;
}

bool Search::done() const
{
    if (!grid_done_)
        return options_.budget <= 0;
    if (budget_spent_)
        return true;
    // With no simplexes this is true, so the search also ends when none were started.
    return std::all_of(locals_.begin(), locals_.end(), [this](const Local& l) { return finished(l); });
}

std::vector<Point> Search::ask()
{
    asked_.clear();
    asking_.clear();
    if (done())
        return asked_;
    const int left = options_.budget - evaluations_;
    if (!grid_done_) {
        asked_ = options_.seeds;
        for (const Point& u : unit_grid(options_.low.size(), options_.grid))
            asked_.push_back(to_box(u));
        // The seeds come first and so survive the cut: 2 seeds and 25 grid points with 20 left
        // become the seeds and 18 grid points. start_simplexes() then starts nothing, and the
        // search ends after this batch.
        if (static_cast<int>(asked_.size()) > left) {
            asked_.resize(left);
            budget_spent_ = true;
        }
        return asked_;
    }
    for (std::size_t k = 0; k < locals_.size(); ++k) {
        Local& local = locals_[k];
        if (finished(local))
            continue;
        // Converged but not finished, so a restart remains. The new simplex takes over the best
        // point with its score, which is not evaluated again.
        if (local.simplex.done()) {
            local.simplex =
                Simplex(local.simplex.best(), local.simplex.best_score(), options_.restart_step, options_.tolerance);
            --local.restarts_left;
        }
        const std::vector<Point> points = local.simplex.ask();
        // The budget left is compared with the whole batch so far. With 5 left and two simplexes
        // asking 3 each, the first fits and the second would make 6, so only 3 points go out.
        if (static_cast<int>(asked_.size() + points.size()) > left) {
            budget_spent_ = true; // this simplex, and those after it, stop here
            break;
        }
        asking_.push_back({k, points.size()});
        for (const Point& u : points)
            asked_.push_back(to_box(u));
    }
    return asked_;
}

void Search::tell(const std::vector<Score>& scores)
{
    evaluations_ += static_cast<int>(scores.size());
    for (std::size_t i = 0; i < scores.size() && i < asked_.size(); ++i)
        if (!has_best_ || better(scores[i], best_score_)) {
            best_ = asked_[i];
            best_score_ = scores[i];
            has_best_ = true;
        }
    if (!grid_done_) {
        grid_done_ = true;
        start_simplexes(asked_, scores);
        return;
    }
    // Scores are dealt out in the order ask() gathered the points: counts of 3 and 1 give scores 0
    // to 2 to the first simplex and score 3 to the second. There must be a score for every point,
    // which maximise() checks beforehand.
    std::size_t first = 0;
    for (const Asking& a : asking_) {
        locals_[a.simplex].simplex.tell(std::vector<Score>(scores.begin() + first, scores.begin() + first + a.count));
        first += a.count;
    }
    if (budget_spent_)
        locals_.clear();
}

void Search::start_simplexes(const std::vector<Point>& points, const std::vector<Score>& scores)
{
    if (budget_spent_)
        return;
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so among equal scores the earlier point stays ahead and the choice of starts is
    // repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return better(scores[a], scores[b]); });
    const double cell = 1.0 / options_.grid;
    std::vector<Point> chosen;
    for (std::size_t i : order) {
        if (static_cast<int>(chosen.size()) >= options_.local_searches)
            break;
        const Point u = to_unit(points[i]);
        // Taken greedily from the best down; the first point passes because nothing is chosen yet.
        // With 5 cells the gap must exceed 0.3 in some variable: beside (0.1, 0.1), (0.3, 0.3) is
        // passed over and (0.5, 0.1) is taken.
        if (std::all_of(chosen.begin(), chosen.end(), [&](const Point& c) { return apart(u, c, cell); })) {
            chosen.push_back(u);
            locals_.push_back({Simplex(u, scores[i], options_.step, options_.tolerance), options_.restarts});
        }
    }
}

SearchResult maximise(const SearchOptions& options, const BatchCost& cost)
{
    Search search(options);
    SearchResult result;
    while (!search.done()) {
        const std::vector<Point> points = search.ask();
        if (points.empty())
            break;
        const std::vector<Score> scores = cost(points);
        ++result.batches;
        // A short batch is dropped before tell(), so the best point and the evaluation count are
        // those of the batches before it, though batches includes it.
        if (scores.size() < points.size()) {
            result.stopped = true;
            break;
        }
        search.tell(scores);
    }
    result.best = search.best();
    result.score = search.best_score();
    result.evaluations = search.evaluations();
    result.budget_spent = search.budget_spent();
    return result;
}
