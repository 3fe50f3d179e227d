/*
 * Orders scores by their settled form, so NaN never reaches a comparison.
 */
#include "optimize/score.h"

#include <cmath>
#include <limits>

Score settled(const Score& score)
{
    // A violation of -0.5 becomes 0: room to spare within the constraints earns no rank.
    if (std::isfinite(score.value) && std::isfinite(score.violation))
        return {score.value, score.violation > 0 ? score.violation : 0};
    return {0, std::numeric_limits<double>::infinity()};
}

bool better(const Score& a, const Score& b)
{
    const Score x = settled(a);
    const Score y = settled(b);
    if (x.violation != y.violation)
        return x.violation < y.violation;
    if (std::isinf(x.violation))
        return false; // neither was computed: equal
    return x.value > y.value;
}
