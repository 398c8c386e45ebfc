#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/math.h"

namespace engine {

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
    Vector3 point{0.0f};   // on the other collider's surface
    Vector3 normal{0.0f};  // from the other collider towards this one
    float separation = 0.0f;  // negative while they overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What a collision event tells the receiving side about the other side.
struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // its body, none for a static collider
    Ref<GameObject> gameObject;  // the other body's object, else the other collider's
    Ref<Transform> transform;
    std::vector<ContactPoint> contacts;  // empty on exit
    // Velocity of the other side minus this side's, before the step.
    Vector3 relativeVelocity{0.0f};
    // Total impulse the step applied to this side at the contacts.
    Vector3 impulse{0.0f};

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Out of range (as on exit, which has none) logs an error and gives an empty point.
    const ContactPoint& GetContact(int index) const;
};

}  // namespace engine
