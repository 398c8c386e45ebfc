#pragma once

#include "engine/core/transform.h"
#include "foundation/values/transform_data.h"

namespace kitchen {

// What lies in a slot of the decoration plate and is hit when the player
// picks the decoration.
class IDecorationPlateObject {
public:
    virtual ~IDecorationPlateObject() = default;
    virtual engine::Transform* Transform() const = 0;
    // The local pose the object takes in its slot.
    virtual const TransformData& SpawnTransformData() const = 0;
};

}  // namespace kitchen
