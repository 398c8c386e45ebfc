#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen {

// Where a dragged tool may stand, in its parent's local space: a rectangle
// on the table (which also pins the height to 0) or a ball whose radius
// counts the height too.
struct RestrictiveArea {
    bool useRoundArea = false;
    // Its local position is the area's centre; none stands for the origin.
    engine::Ref<engine::Transform> areaTransform;
    float areaWidth = 0.0f;
    float areaDepth = 0.0f;
    float radius = 0.0f;

    void SetAreaTransform(engine::Transform* newAreaTransform) { areaTransform = newAreaTransform; }
    engine::Vector3 ClampPosition(const engine::Vector3& position) const;
};

}  // namespace kitchen
