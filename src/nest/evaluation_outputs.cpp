/*
 * Flattens band evaluations into one row of numbers and rebuilds them; both directions walk the
 * bands and their points in the same order, which is all that ties a number to its place.
 */
#include "nest/evaluation_outputs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeastRatio = 1e-6; // 60 dB

} // namespace

Outputs evaluation_outputs(const QList<BandEvaluation>& bands)
{
    Outputs outputs;
    for (const BandEvaluation& band : bands) {
        if (!band.computed)
            return {};
        for (const PointFigures& point : band.points) {
            outputs.push_back(point.z.real());
            outputs.push_back(point.z.imag());
            outputs.push_back(point.forward_gain);
            outputs.push_back(std::pow(10.0, -point.front_to_back / 10));
        }
    }
    return outputs;
}

QList<BandEvaluation> evaluations_of_outputs(const Outputs& outputs, const QList<BandEvaluation>& shape)
{
    QList<BandEvaluation> bands = shape;
    std::size_t k = 0;
    for (BandEvaluation& band : bands) {
        band.computed = true;
        for (PointFigures& point : band.points) {
            // Too few numbers give an empty list, not a partly filled one; surplus numbers are
            // ignored.
            if (k + 4 > outputs.size())
                return {};
            point.z = {outputs[k], outputs[k + 1]};
            point.forward_gain = outputs[k + 2];
            // The floor keeps zero and negative ratios out of the logarithm: 0.01 gives 20 dB, 0
            // gives 60 dB.
            point.front_to_back = -10 * std::log10(std::max(outputs[k + 3], kLeastRatio));
            point.back_gain = point.forward_gain - point.front_to_back;
            k += 4;
        }
    }
    return bands;
}
