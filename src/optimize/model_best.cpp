// The model's own search: cheap, so it looks along diagonals too, where the
// worst of two outputs has its ridge.
#include "optimize/model_search.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kModelLeastStep = 1e-3; // the search's least step, as a fraction of a variable's range
constexpr int kModelEvaluations = 4000;  // of the model, at most
constexpr int kModelGridSide = 5;        // a first grid, for up to three variables

// Every direction along one variable or two at once.
std::vector<std::vector<int>> model_directions(std::size_t dims)
{
    std::vector<std::vector<int>> all;
    for (std::size_t i = 0; i < dims; ++i)
        for (int si : {-1, 1}) {
            std::vector<int> d(dims, 0);
            d[i] = si;
            // The single direction is stored before its diagonals are built from the same d.
            // Starting j at i + 1 yields each pair once: two variables give 4 single and 4
            // diagonal directions.
            all.push_back(d);
            for (std::size_t j = i + 1; j < dims; ++j)
                for (int sj : {-1, 1}) {
                    d[j] = sj;
                    all.push_back(d);
                    // Cleared so that the next diagonal does not carry a third variable.
                    d[j] = 0;
                }
        }
    return all;
}

} // namespace

// Scores predictions instead of evaluations: an optional grid picks a starting region, then a
// pattern search with shrinking steps refines it. The result stays within the model's reach and
// the box, and is the clamped best_ if nothing scores better.
Point ModelSearch::model_best() const
{
    const std::size_t dims = centre_.size();
    Point low(dims), high(dims);
    for (std::size_t i = 0; i < dims; ++i) {
        // With step_ 0.25 and a range of 8, the reach is 1.5 * 0.25 * 8 = 3 either side of the
        // centre.
        const double reach = kModelReach * step_ * (options_.high[i] - options_.low[i]);
        low[i] = std::max(options_.low[i], centre_[i] - reach);
        high[i] = std::min(options_.high[i], centre_[i] + reach);
    }
    int count = 0;
    Point best(dims);
    // best_ can lie outside the region around centre_, so it is clamped before serving as the
    // first candidate.
    for (std::size_t i = 0; i < dims; ++i)
        best[i] = std::clamp(best_[i], low[i], high[i]);
    Score best_score = options_.score_of(model_.predict(best));
    const auto consider = [&](const Point& p) {
        ++count;
        const Score s = options_.score_of(model_.predict(p));
        if (!better(s, best_score))
            return false;
        best = p;
        best_score = s;
        return true;
    };
    if (dims <= 3) {
        std::size_t cells = 1;
        for (std::size_t i = 0; i < dims; ++i)
            cells *= kModelGridSide;
        for (std::size_t c = 0; c < cells; ++c) {
            Point p(dims);
            std::size_t rest = c;
            // Reads c as a number in base kModelGridSide, one digit per variable. With two
            // variables c = 7 has digits 2 and 1, a point 2/4 along the first range and 1/4 along
            // the second; digits 0 and 4 land on the bounds.
            for (std::size_t i = 0; i < dims; ++i, rest /= kModelGridSide)
                p[i] = low[i] + (high[i] - low[i]) * double(rest % kModelGridSide) / (kModelGridSide - 1);
            consider(p);
        }
    }
    const std::vector<std::vector<int>> ways = model_directions(dims);
    std::vector<double> step(dims);
    for (std::size_t i = 0; i < dims; ++i)
        step[i] = (high[i] - low[i]) / 4;
    while (count < kModelEvaluations) {
        bool moved = false;
        for (const std::vector<int>& way : ways) {
            Point p = best;
            // Clamping each variable separately lets a diagonal slide along a face when only one
            // of its variables is blocked.
            for (std::size_t i = 0; i < dims; ++i)
                p[i] = std::clamp(best[i] + way[i] * step[i], low[i], high[i]);
            // consider() updates best at once, so the remaining directions of this pass start from
            // the new point.
            if (p != best && consider(p))
                moved = true;
        }
        if (moved)
            continue;
        bool small = true;
        for (std::size_t i = 0; i < dims; ++i) {
            step[i] /= 2;
            // Measured against the full range, not the narrower region. A region 0.75 of the range
            // wide starts at step 0.1875 and passes the limit after 8 halvings.
            small = small && step[i] < kModelLeastStep * (options_.high[i] - options_.low[i]);
        }
        if (small)
            break;
    }
    return best;
}
