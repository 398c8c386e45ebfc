#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule along one local axis (`direction` 0 x, 1 y, 2 z) whose
// `height` runs end to end, caps included; a height below twice the radius
// leaves a ball.
class CapsuleCollider : public Collider {
public:
    const Vector3& GetCenter() const { return center_; }
    void SetCenter(const Vector3& center);
    float GetRadius() const { return radius_; }
    void SetRadius(float radius);
    float GetHeight() const { return height_; }
    void SetHeight(float height);
    int GetDirection() const { return direction_; }
    // 0, 1 or 2; other values are logged and ignored.
    void SetDirection(int direction);

    detail::ShapeDesc DescribeShape() const override;

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
