#include "engine/physics/collider.h"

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
    for (const RaycastHit& h : Physics::RaycastAll(ray, maxDistance, Physics::AllLayers, QueryTriggerInteraction::Collide))
        if (h.collider.Get() == this) {
            hit = h;
            return true;
        }
    return false;
}

void Collider::ShapeChanged() { World().ColliderShapeChanged(this); }

Rigidbody* Collider::GetAttachedRigidbody() const {
    if (const detail::ColliderRecord* rec = World().BuiltCollider(this))
        return rec->body && rec->role != detail::ColliderRole::Static ? rec->body->rb : nullptr;
    return detail::PhysicsWorld::FindAttachedBody(this);
}

Bounds Collider::GetBounds() const {
    const detail::ColliderRecord* rec = World().BuiltCollider(this);
    if (!rec) return Bounds{};
    const Transform* t = GetTransform();
    const Vector3 scale = t->GetLossyScale();
    const detail::ScaledShape shape = scale == rec->scale ? rec->scaled : detail::ScaleShape(rec->desc, scale);
    const Vector3 center = rec->desc.center == Vector3(0.0f) ? t->GetPosition() : t->TransformPoint(rec->desc.center);
    return detail::ShapeBounds(shape, center, t->GetRotation());
}

}  // namespace engine
