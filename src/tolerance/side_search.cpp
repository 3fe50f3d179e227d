/*
 * Closes in on a side tolerance from the passes and failures reported to it. The caller alternates
 * next() and take() until next() returns nothing; only then is answer() final. It computes no
 * shares itself.
 */
#include "tolerance/side_search.h"

#include <algorithm>
#include <cmath>

void SideSearch::take(double side, double share)
{
    if (share >= needed_) {
        if (side > passed_) {
            passed_ = side;
            passed_share_ = share;
        }
    } else {
        failed_ = std::min(failed_, side);
        zero_failed_ = zero_failed_ || side == 0;
    }
}

std::optional<double> SideSearch::next() const
{
    if (passed_ < 0)
        return zero_failed_ ? std::nullopt : std::optional<double>(0.0);
    if (std::isinf(failed_)) {
        if (passed_ >= kLargestSideTolerance)
            return std::nullopt;
        // After 5 mm passes, the tries are 10, 20, 40 and then 50 mm, the cap. Doubling a pass at
        // zero would stay at zero, so the least try is 1 mm.
        return std::min(std::max(2 * passed_, 2 * kSideResolution), kLargestSideTolerance);
    }
    if (failed_ - passed_ <= kSideResolution)
        return std::nullopt;
    return (passed_ + failed_) / 2;
}

ToleranceAnswer SideSearch::answer() const
{
    ToleranceAnswer answer;
    if (passed_ < 0) {
        answer.kind = ToleranceAnswer::Kind::None;
        return answer;
    }
    answer.kind = std::isinf(failed_) ? ToleranceAnswer::Kind::AtLeast : ToleranceAnswer::Kind::Found;
    answer.side = passed_;
    answer.share = passed_share_;
    return answer;
}
