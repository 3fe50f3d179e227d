#pragma once

struct Session;

// Takes l, lp, s, f and wire, in that order, out of the GW and FR cards that
// the last Open found in file_lines: each value rounded by its pattern into
// the model, its pattern text into its box (whose change handler runs).
// Returns false at the first value whose field the line does not hold, or
// holds no finite number; the values taken before it stay set.
bool parse_values(Session& session);
