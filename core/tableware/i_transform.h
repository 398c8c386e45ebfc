#pragma once

#include "engine/util/math.h"

namespace kitchen {

// A pose that can be read and placed.
class ITransform {
public:
    virtual ~ITransform() = default;
    virtual engine::Vector3 Position() const = 0;
    virtual void SetPosition(const engine::Vector3& position) = 0;
    virtual engine::Quaternion Rotation() const = 0;
    virtual void SetRotation(const engine::Quaternion& rotation) = 0;
};

}  // namespace kitchen
