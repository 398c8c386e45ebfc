/*
 * Stores a box's centre and non-negative size; each setter ends in ShapeChanged, and DescribeShape
 * hands both over unscaled, in local units.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

detail::ShapeDesc BoxCollider::DescribeShape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Box;
    d.center = center_;
    d.size = size_;
    return d;
}

}  // namespace engine
