/*
 * Limits a tool's local position to a ball or a flat rectangle around a centre.
 */
#include "core/movers/restrictive_area.h"

namespace kitchen {

using engine::Vector3;

Vector3 RestrictiveArea::ClampPosition(const Vector3& position) const {
    const Vector3 centre = areaTransform ? areaTransform->GetLocalPosition() : Vector3(0.0f);
    if (useRoundArea) {
        // Height shares the radius: with radius 5, an offset of (6, 8, 0) has length 10 and
        // shrinks to (3, 4, 0), lowering the tool too.
        const Vector3 v = engine::math::ClampMagnitude(
            Vector3(position.x - centre.x, position.y, position.z - centre.z), radius);
        return Vector3(centre.x + v.x, v.y, centre.z + v.z);
    }
    const float halfWidth = areaWidth / 2.0f;
    const float halfDepth = areaDepth / 2.0f;
    return Vector3(engine::math::Clamp(position.x, centre.x - halfWidth, centre.x + halfWidth), 0.0f,
                   engine::math::Clamp(position.z, centre.z - halfDepth, centre.z + halfDepth));
}

}  // namespace kitchen
