/*
 * Samples one Bezier curve whose degree grows with the number of input points, by repeated
 * blending of neighbours on a scratch copy.
 */
#include "foundation/curves/curver.h"

#include <algorithm>
#include <cmath>

namespace kitchen {
namespace {
int RoundHalfToEven(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    int result = static_cast<int>(below);
    // At exactly one half the even neighbour wins: 2.5 gives 2 and 3.5 gives 4.
    if (fraction > 0.5f || (fraction == 0.5f && result % 2 != 0)) ++result;
    return result;
}
}  // namespace

std::vector<engine::Vector3> Curver::MakeSmoothCurve(const std::vector<engine::Vector3>& points,
                                                     float smoothness) {
    std::vector<engine::Vector3> curve;
    if (points.empty()) return curve;
    const int k = RoundHalfToEven(std::max(1.0f, smoothness));
    const size_t count = points.size() * static_cast<size_t>(k);
    curve.reserve(count);
    std::vector<engine::Vector3> work;
    for (size_t i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first and last samples on the first and last points; a
        // single sample would divide 0 by 0.
        const float t = count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
        // de Casteljau over every input point.
        work = points;
        for (size_t level = work.size() - 1; level > 0; --level)
            for (size_t j = 0; j < level; ++j) work[j] = (1.0f - t) * work[j] + t * work[j + 1];
        curve.push_back(work[0]);
    }
    return curve;
}

}  // namespace kitchen
