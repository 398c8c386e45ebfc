#pragma once

#include "engine/util/json.h"
#include "engine/util/math.h"

namespace kitchen {

// A circular sector (a cone in 3D) around a direction: full opening angle in
// degrees, outer radius and inner radius.
struct Sector {
    float angle = 0.0f;
    float radius = 0.0f;
    float minRadius = 0.0f;

    bool IsPointInside3D(const engine::Vector3& point, const engine::Vector3& position,
                         const engine::Vector3& direction) const;
    // Tests the x and y of the three vectors.
    bool IsPointInside2D(const engine::Vector3& point, const engine::Vector3& position,
                         const engine::Vector3& direction) const;

    // Random draws from the engine's generator, in a fixed order; the
    // position does not enter the directions.
    engine::Vector3 GetRandomDirection3D(const engine::Vector3& position,
                                         const engine::Vector3& direction) const;
    engine::Vector3 GetRandomPoint3D(const engine::Vector3& position, const engine::Vector3& direction) const;
    engine::Vector3 GetRandomDirection2D(const engine::Vector3& position, const engine::Vector3& direction,
                                         const engine::Vector3& up) const;
    engine::Vector3 GetRandomPoint2D(const engine::Vector3& position, const engine::Vector3& direction,
                                     const engine::Vector3& up) const;

    // Debug drawing; nothing is drawn in builds.
    void DrawSector3D(const engine::Vector3& /*position*/, const engine::Vector3& /*direction*/) const {}
    void DrawSector2D(const engine::Vector3& /*position*/, const engine::Vector3& /*direction*/) const {}

    ENGINE_JSON_RECORD(Sector, angle, radius, minRadius)
};

}  // namespace kitchen
