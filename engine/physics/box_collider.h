#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of `size` around `center` (both in the object's local space).
class BoxCollider : public Collider {
public:
    const Vector3& GetCenter() const { return center_; }
    void SetCenter(const Vector3& center);
    const Vector3& GetSize() const { return size_; }
    // Negative components are taken as positive.
    void SetSize(const Vector3& size);

    detail::ShapeDesc DescribeShape() const override;

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace engine
