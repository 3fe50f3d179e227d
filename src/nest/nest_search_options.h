#pragma once

#include "design/antenna.h"
#include "optimize/model_search.h"
#include "optimize/search.h"

// The search for a band alone: its whole element space, the start as a seed,
// a coarse grid (4 a variable for two elements, 2 for three, the centre alone
// beyond: the grid's points grow as its power), simplexes from the best.
SearchOptions alone_search_options(const AntennaBand& start, int elements, int budget);

// The default budget of a band alone: as the design for one band has it for
// two elements, more for the larger spaces of more.
int alone_budget(int elements);

// The search for a band with the others present (each candidate costs the
// whole antenna's solve): a model search over a box near where it stands
// (loop_space), from there; in the first round its reflector's size is
// first scanned across the box in one batch, since that ratio sets the band's
// F/B and the other bands' loops pull it most. The caller gives the rule
// that scores outputs (score_of); reach widens the box (loop_space).
ModelSearchOptions nearby_search_options(const AntennaBand& band, bool positions_free, int budget, bool scan,
                                         double reach);

// The points of a scan across the box along one variable, the others as in the start.
std::vector<Point> line_scan(const Point& start, const Point& low, const Point& high, std::size_t variable, int count);
