/*
 * Ties a collider component to the physics world and answers geometric questions about it.
 * Enabling, disabling, destroying and edits of the shape or trigger flag are passed on to
 * PhysicsWorld. GetBounds and Raycast need the built record and give an empty result or false
 * without it. GetAttachedRigidbody falls back to a search, while ClosestPoint works from
 * DescribeShape and the transform alone.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
detail::PhysicsWorld& World() { return detail::PhysicsWorld::Get(); }
}  // namespace

Collider::~Collider() = default;

void Collider::OnEnable() { World().AddCollider(this); }
void Collider::OnDisable() { World().RemoveCollider(this); }
void Collider::OnDestroy() { World().ColliderDestroyed(this); }

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    World().ColliderTriggerChanged(this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!World().BuiltCollider(this)) return false;
    // Queries every layer with triggers included, then skips the hits on other colliders; hit
    // stays unwritten on a miss.
    for (const RaycastHit& h : Physics::RaycastAll(ray, maxDistance, Physics::AllLayers, QueryTriggerInteraction::Collide))
        if (h.collider.Get() == this) {
            hit = h;
            return true;
        }
    return false;
}

void Collider::ShapeChanged() { World().ColliderShapeChanged(this); }

Rigidbody* Collider::GetAttachedRigidbody() const {
    // A built record settles the answer, so a static role gives null without the search below.
    if (const detail::ColliderRecord* rec = World().BuiltCollider(this))
        return rec->body && rec->role != detail::ColliderRole::Static ? rec->body->rb : nullptr;
    return detail::PhysicsWorld::FindAttachedBody(this);
}

Bounds Collider::GetBounds() const {
    const detail::ColliderRecord* rec = World().BuiltCollider(this);
    if (!rec) return Bounds{};
    const Transform* t = GetTransform();
    const Vector3 scale = t->GetLossyScale();
    // The record's scaled shape is reused only while the scale it was made for still matches
    // exactly; otherwise it is worked out again here.
    const detail::ScaledShape shape = scale == rec->scale ? rec->scaled : detail::ScaleShape(rec->desc, scale);
    const Vector3 center = rec->desc.center == Vector3(0.0f) ? t->GetPosition() : t->TransformPoint(rec->desc.center);
    return detail::ShapeBounds(shape, center, t->GetRotation());
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    const Transform* t = GetTransform();
    const detail::ShapeDesc desc = DescribeShape();
    const Vector3 scale = t->GetLossyScale();
    const detail::ScaledShape shape = detail::ScaleShape(desc, scale);
    const Quaternion rotation = t->GetRotation();
    const Vector3 origin = t->GetPosition();
    // In the object's turned but unscaled frame, about its pivot.
    const Vector3 p = glm::inverse(rotation) * (position - origin);
    // p still carries the world scale, so the centre must too: a local centre of (1, 0, 0) under
    // scale 2 lies at (2, 0, 0).
    const Vector3 centre = desc.center * scale;
    auto toWorld = [&](const Vector3& local) { return origin + rotation * local; };
    auto nearestOnBall = [&](const Vector3& ballCentre, float radius) {
        const Vector3 d = p - ballCentre;
        const float length = glm::length(d);
        // With a radius of zero or more, the inside test also catches a length of 0 before the
        // division.
        return length <= radius ? position : toWorld(ballCentre + d * (radius / length));
    };
    switch (shape.kind) {
        case detail::ShapeDesc::Kind::Box:
            return toWorld(glm::clamp(p, centre - shape.halfExtents, centre + shape.halfExtents));
        case detail::ShapeDesc::Kind::Sphere: return nearestOnBall(centre, shape.radius);
        case detail::ShapeDesc::Kind::Capsule: {
            Vector3 axis(0.0f);
            axis[shape.direction] = shape.halfHeight;
            const Vector3 a = centre - axis, b = centre + axis;
            const Vector3 ab = b - a;
            const float lengthSquared = glm::dot(ab, ab);
            // Picks the spot on the capsule's core segment nearest to p. With a = (0, -0.5, 0), b
            // = (0, 0.5, 0) and p = (2, 0.25, 0), u is 0.75 and the ball sits at (0, 0.25, 0);
            // radius 0.5 then gives (0.5, 0.25, 0). A segment of no length takes u = 0, avoiding a
            // division by zero.
            const float u = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
            return nearestOnBall(a + ab * u, shape.radius);
        }
        case detail::ShapeDesc::Kind::ConvexMesh:
        case detail::ShapeDesc::Kind::TriangleMesh:
            return toWorld(glm::clamp(p, shape.boundsCenter - shape.halfExtents, shape.boundsCenter + shape.halfExtents));
        case detail::ShapeDesc::Kind::None: break;
    }
    return position;
}

}  // namespace engine
