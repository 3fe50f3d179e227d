#pragma once

#include <vector>

// A point of the search: one value per free variable.
using Point = std::vector<double>;

// What the cost function says of one point.
struct Score {
    double value = 0;     // to be made as large as possible
    double violation = 0; // 0 when the point meets every constraint; above 0, how far it breaks them
};

// The order of the search: a point that meets the constraints beats one that
// does not; of two that do, the larger value wins; of two that do not, the
// smaller violation wins, then the larger value. A value or violation that is
// not a finite number makes the point worse than any other.
bool better(const Score& a, const Score& b);

// The score as the order reads it: NaN or infinity anywhere becomes an
// infinite violation.
Score settled(const Score& score);
