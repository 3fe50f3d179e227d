#include "nest/nest_search_options.h"

#include "band/band_space.h"
#include "nest/element_space.h"

#include <algorithm>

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
    // Two elements: half the design for one band's, as the steps with every band present re-tune them all.
    return elements <= 2 ? kBandBudget / 2 : 400;
}
