#include "nest/nest_search_options.h"

#include "band/band_space.h"
#include "nest/element_space.h"
#include "nest/loop_space.h"

#include <algorithm>

namespace {

// The reflector sizes the first round scans.
constexpr int kReflectorScan = 5;

} // namespace

SearchOptions alone_search_options(const AntennaBand& start, int elements, int budget)
{
    const ElementSpace space = element_space(elements, true);
    SearchOptions options;
    options.low = space.low;
    options.high = space.high;
    options.seeds = {point_of_band(start, true)};
    // As the design for one band's search, measured against brute force there.
    options.grid = elements <= 2 ? 4 : elements == 3 ? 2 : 1;
    options.local_searches = elements <= 3 ? 3 : 2;
    options.step = 0.1;
    options.restart_step = 0.1;
    options.tolerance = 2e-3;
    options.budget = budget;
    return options;
}

int alone_budget(int elements)
{
    // Two elements: half the design for one band's, as the rounds re-tune every band anyway.
    return elements <= 2 ? kBandBudget / 2 : 400;
}

ModelSearchOptions nearby_search_options(const AntennaBand& band, bool positions_free, int budget, bool scan,
                                         double reach)
{
    const Point here = loop_point(band, positions_free);
    const ElementSpace space = loop_space(band, positions_free, reach);
    ModelSearchOptions options;
    options.low = space.low;
    options.high = space.high;
    options.start = here;
    if (scan)
        options.scan = line_scan(here, space.low, space.high, 0, kReflectorScan);
    options.step = 0.25;
    options.least_step = 0.03;
    options.budget = budget;
    return options;
}

std::vector<Point> line_scan(const Point& start, const Point& low, const Point& high, std::size_t variable, int count)
{
    std::vector<Point> points;
    for (int i = 0; i < count && variable < start.size(); ++i) {
        Point p = start;
        p[variable] = low[variable] + (high[variable] - low[variable]) * i / std::max(1, count - 1);
        points.push_back(p);
    }
    return points;
}
