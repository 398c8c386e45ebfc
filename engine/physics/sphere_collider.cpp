/*
 * Keeps a ball's centre and radius, calls ShapeChanged after either is set, and describes the ball
 * unscaled, leaving the object's scale to ScaleShape.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

detail::ShapeDesc SphereCollider::DescribeShape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Sphere;
    d.center = center_;
    d.radius = radius_;
    return d;
}

}  // namespace engine
