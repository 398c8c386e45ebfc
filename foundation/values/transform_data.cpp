/*
 * Blends two placements part by part.
 */
#include "foundation/values/transform_data.h"

#include <algorithm>

namespace kitchen {

TransformData TransformData::Lerp(const TransformData& first, const TransformData& second, float factor) {
    // Clamped once, so position, rotation and scale share the same factor; 1.5 counts as 1 and
    // -0.5 as 0.
    const float t = std::clamp(factor, 0.0f, 1.0f);
    return TransformData(engine::math::Lerp(first.position, second.position, t),
                         engine::math::Lerp(first.rotation, second.rotation, t),
                         engine::math::Lerp(first.scale, second.scale, t));
}

}  // namespace kitchen
