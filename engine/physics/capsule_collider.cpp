/*
 * Keeps a capsule's measures in local units: accepted changes are stored before ShapeChanged is
 * called, and DescribeShape copies the current values into a fresh description.
 */
#include "engine/physics/capsule_collider.h"

#include <cmath>
#include <string>

#include "engine/util/log.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Collider::ClosestPoint indexes a vector with a capsule's direction, so nothing outside 0 to
    // 2 may be stored; a rejected call returns before ShapeChanged.
    if (direction < 0 || direction > 2) {
        Log::Warning("Capsule direction must be 0, 1 or 2 (got " + std::to_string(direction) + "); keeping " +
                     std::to_string(direction_));
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

detail::ShapeDesc CapsuleCollider::DescribeShape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Capsule;
    d.center = center_;
    d.radius = radius_;
    d.height = height_;
    d.direction = direction_;
    return d;
}

}  // namespace engine
