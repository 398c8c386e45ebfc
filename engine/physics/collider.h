#pragma once

#include "engine/core/component.h"
#include "engine/physics/internal/world_link.h"
#include "engine/physics/shape_desc.h"
#include "engine/util/math.h"

namespace engine {

class Rigidbody;
struct Ray;
struct RaycastHit;
namespace detail {
class PhysicsWorld;
struct ColliderRecord;
}  // namespace detail

// Base of the shapes that take part in physics. While enabled on an active
// object it collides, or, as a trigger, reports what overlaps it. It moves
// with the nearest enabled Rigidbody on its object or a parent; without
// one it is static. Its object's layer and world scale apply.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The body this collider moves with, or none.
    Rigidbody* GetAttachedRigidbody() const;
    // World-space bounds; empty while the collider is not in the world.
    Bounds GetBounds() const;
    // The nearest hit of the ray on this collider alone, whatever its layer
    // or trigger flag; false when the ray misses it or it is not in the world.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The point of the shape nearest to a world point: the point itself when
    // it lies inside. Meshes count as the box of their bounds.
    Vector3 ClosestPoint(const Vector3& position) const;

    // The shape in its object's local units; read by the physics world.
    virtual detail::ShapeDesc DescribeShape() const = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    // Derived setters call this after a change of the shape.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;
    bool isTrigger_ = false;
    detail::WorldLink<detail::ColliderRecord> record_;
};

}  // namespace engine
