#pragma once

#include "tolerance/tolerance_result.h"

#include <limits>
#include <optional>

// The search for the largest side tolerance that keeps enough builds within
// the limits, from the shares seen at the tolerances tried: up by doubling
// until one fails (or the largest passes), down to zero when the first
// fails, then halving the gap between the largest that passed and the
// smallest that failed to the resolution. The same random errors at every
// tolerance make the share fall steadily as the tolerance grows.
class SideSearch {
public:
    explicit SideSearch(double share_needed) : needed_(share_needed) {}

    // The share of builds within the limits at a side tolerance (metres).
    void take(double side, double share);
    // The next tolerance to try; nothing once the answer is known.
    std::optional<double> next() const;
    ToleranceAnswer answer() const;

private:
    double needed_;
    double passed_ = -1; // the largest side that kept enough builds; -1 none yet
    double passed_share_ = 0;
    double failed_ = std::numeric_limits<double>::infinity(); // the smallest that did not
    bool zero_failed_ = false;
};
