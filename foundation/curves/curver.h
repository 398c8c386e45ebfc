#pragma once

#include <vector>

#include "engine/util/math.h"

namespace kitchen {

struct Curver {
    Curver() = delete;

    // A smooth curve through the Bezier curve that has all the points as
    // control points: point count x k samples, with k the smoothness raised
    // to at least 1 and rounded to the nearest whole number, halves to even.
    static std::vector<engine::Vector3> MakeSmoothCurve(const std::vector<engine::Vector3>& points,
                                                        float smoothness);
};

}  // namespace kitchen
