#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A ball of `radius` around `center`; the largest scale axis scales it.
class SphereCollider : public Collider {
public:
    const Vector3& GetCenter() const { return center_; }
    void SetCenter(const Vector3& center);
    float GetRadius() const { return radius_; }
    // A negative radius is taken as positive.
    void SetRadius(float radius);

    detail::ShapeDesc DescribeShape() const override;

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
