#pragma once

#include "design/antenna.h"
#include "optimize/search.h"

// The search for a band alone: its whole element space, the start as a seed,
// a coarse grid (4 a variable for two elements, 2 for three, the centre alone
// beyond: the grid's points grow as its power), simplexes from the best.
SearchOptions alone_search_options(const AntennaBand& start, int elements, int budget);

// The default budget of a band alone: as the design for one band has it for
// two elements, more for the larger spaces of more.
int alone_budget(int elements);
