#pragma once

#include "engine/util/math.h"

namespace kitchen {

// A remembered local placement (fridge ingredients, decorations, customers).
struct TransformData {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.0f};

    TransformData() = default;
    TransformData(const engine::Vector3& p, const engine::Quaternion& r, const engine::Vector3& s)
        : position(p), rotation(r), scale(s) {}

    // factor clamped to [0, 1]; the rotation by normalised interpolation.
    static TransformData Lerp(const TransformData& first, const TransformData& second, float factor);

    friend bool operator==(const TransformData&, const TransformData&) = default;
};

}  // namespace kitchen
