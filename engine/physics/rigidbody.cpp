/*
 * Forwards mass, drag, motion and force calls to a Bullet body that the physics world owns and
 * looks up through BuiltBody. Settings are kept in members and then announced to the world, either
 * as a property change or, for kinematic state and centre of mass, as a rebuild. BuiltBody can
 * yield null, so getters then fall back to the stored members, while forces and torques are
 * dropped. Position and rotation live in the transform, not here. Kinematic bodies ignore forces,
 * torques and velocity writes to the Bullet body.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/internal/bullet_convert.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/util/log.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
detail::PhysicsWorld& World() { return detail::PhysicsWorld::Get(); }

// Exact comparison, so a tiny vector still counts as non-zero, and so does NaN; callers pair this
// with IsFinite.
bool IsZero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The world inertia tensor of a body times a vector (kinematic: none).
btVector3 WorldInertiaTimes(const btRigidBody* body, const btVector3& v) {
    const btVector3& inv = body->getInvInertiaDiagLocal();
    // Bullet stores inverse inertia, where 0 means the axis cannot turn. Such an axis gives 0 here
    // instead of a division by zero.
    const btVector3 diag(inv.x() != 0 ? 1 / inv.x() : 0, inv.y() != 0 ? 1 / inv.y() : 0,
                         inv.z() != 0 ? 1 / inv.z() : 0);
    const btMatrix3x3& basis = body->getWorldTransform().getBasis();
    // Read right to left: the transpose takes v into the body's axes, the diagonal scales it
    // there, and the basis turns the result back to world axes.
    return basis * (diag * (basis.transpose() * v));
}
}  // namespace

Rigidbody::~Rigidbody() = default;

// Registration follows the enabled state; the destructor does not unregister, so OnDisable is what
// withdraws the pointer given here.
void Rigidbody::OnEnable() { World().AddBody(this); }
void Rigidbody::OnDisable() { World().RemoveBody(this); }

void Rigidbody::SetMass(float mass) {
    // The negated test also catches NaN, since NaN > 0 is false; infinity passes it and is stopped
    // by isfinite.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody mass must be above zero (got " + std::to_string(mass) + ") on " + GetName() +
                     "; keeping " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
    World().BodyPropertiesChanged(this);
}

void Rigidbody::SetDrag(float drag) {
    // Zero is accepted here, unlike for mass.
    if (!(drag >= 0.0f) || !std::isfinite(drag)) {
        Log::Warning("Rigidbody drag must not be negative (got " + std::to_string(drag) + ") on " + GetName() +
                     "; keeping " + std::to_string(drag_));
        return;
    }
    drag_ = drag;
    World().BodyPropertiesChanged(this);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!(angularDrag >= 0.0f) || !std::isfinite(angularDrag)) {
        Log::Warning("Rigidbody angular drag must not be negative (got " + std::to_string(angularDrag) + ") on " +
                     GetName() + "; keeping " + std::to_string(angularDrag_));
        return;
    }
    angularDrag_ = angularDrag;
    World().BodyPropertiesChanged(this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) return;
    useGravity_ = useGravity;
    World().BodyPropertiesChanged(this);
    // Bullet does not apply gravity to a sleeping body, so without this one at rest in mid-air
    // would stay there. Turning gravity off wakes nothing.
    if (auto* r = World().BuiltBody(this); r && useGravity && !isKinematic_) r->rigid->activate();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    if (auto* r = World().BuiltBody(this); r && kinematic) {
        // A body that turns kinematic stops; its motion is not kept.
        r->rigid->setLinearVelocity(btVector3(0, 0, 0));
        r->rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    isKinematic_ = kinematic;
    World().BodyRebuildNeeded(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    World().BodyPropertiesChanged(this);
}

Vector3 Rigidbody::GetVelocity() const {
    if (auto* r = World().BuiltBody(this)) return FromBt(r->rigid->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!IsFinite(velocity)) return;
    // Stored before the body check, so the value is kept even when there is no built body to
    // receive it.
    velocity_ = velocity;
    auto* r = World().BuiltBody(this);
    if (!r || isKinematic_) return;
    // The linear factor masks locked axes, as setLinearVelocity does not: a factor of (1, 0, 1)
    // turns (2, 3, 4) into (2, 0, 4).
    r->rigid->setLinearVelocity(ToBt(velocity) * r->rigid->getLinearFactor());
    // Setting zero velocity leaves a sleeping body asleep.
    if (!IsZero(velocity)) r->rigid->activate();
}

Vector3 Rigidbody::GetAngularVelocity() const {
    if (auto* r = World().BuiltBody(this)) return FromBt(r->rigid->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!IsFinite(angularVelocity)) return;
    angularVelocity_ = angularVelocity;
    auto* r = World().BuiltBody(this);
    if (!r || isKinematic_) return;
    r->rigid->setAngularVelocity(ToBt(angularVelocity) * r->rigid->getAngularFactor());
    if (!IsZero(angularVelocity)) r->rigid->activate();
}

Vector3 Rigidbody::GetCenterOfMass() const {
    if (auto* r = World().BuiltBody(this)) return r->com;
    return customCenterOfMass_ ? centerOfMass_ : Vector3(0.0f);
}

void Rigidbody::SetCenterOfMass(const Vector3& localPoint) {
    customCenterOfMass_ = true;
    centerOfMass_ = localPoint;
    World().BodyRebuildNeeded(this);
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    World().BodyRebuildNeeded(this);
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
    // The local centre is rotated, then offset; no scale is applied here. At position (1, 0, 0),
    // turned 90 degrees about z, a local centre of (0, 1, 0) lands on (0, 0, 0).
    return GetPosition() + GetRotation() * GetCenterOfMass();
}

Vector3 Rigidbody::GetInertiaTensor() const {
    // Inertia grows linearly with mass, so a per-unit value of 0.4 at mass 5 gives 2. With no
    // built body, the per-unit value is taken as 1 on each axis.
    if (auto* r = World().BuiltBody(this)) return r->unitInertia * mass_;
    return Vector3(mass_);
}

Vector3 Rigidbody::GetPosition() const { return GetTransform()->GetPosition(); }
void Rigidbody::SetPosition(const Vector3& position) { GetTransform()->SetPosition(position); }
Quaternion Rigidbody::GetRotation() const { return GetTransform()->GetRotation(); }
void Rigidbody::SetRotation(const Quaternion& rotation) { GetTransform()->SetRotation(rotation); }

void Rigidbody::MovePosition(const Vector3& position) {
    if (auto* r = World().BuiltBody(this)) {
        // Only records a target on the built body; the transform is not touched here, and a later
        // call overwrites a target still pending.
        r->hasMovePos = true;
        r->movePos = position;
    } else {
        SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (auto* r = World().BuiltBody(this)) {
        r->hasMoveRot = true;
        r->moveRot = glm::normalize(rotation);
    } else {
        SetRotation(rotation);
    }
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (auto* r = World().BuiltBody(this))
        return FromBt(r->rigid->getVelocityInLocalPoint(ToBt(worldPoint) - r->rigid->getCenterOfMassPosition()));
    // Same rule as Bullet's: linear velocity plus spin cross offset. Spin (0, 0, 2) at offset (1,
    // 0, 0) adds (0, 2, 0).
    return velocity_ + glm::cross(angularVelocity_, worldPoint - GetWorldCenterOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A zero force returns before activate, so calling this every frame with zero does not keep
    // the body awake.
    if (IsZero(force) || !IsFinite(force)) return;
    auto* r = World().BuiltBody(this);
    if (!r || isKinematic_) return;
    btRigidBody* b = r->rigid.get();
    const btVector3 f = ToBt(force);
    b->activate();
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(f); break;
        // Multiplying by mass cancels Bullet's later division: 3 on a mass of 4 becomes force 12,
        // which accelerates the body by 3.
        case ForceMode::Acceleration: b->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: b->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
    }
}

// Rotates from local to world axes without scaling; AddForce does the checks.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(GetRotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (IsZero(force) || !IsFinite(force) || !IsFinite(position)) return;
    auto* r = World().BuiltBody(this);
    if (!r || isKinematic_) return;
    btRigidBody* b = r->rigid.get();
    const btVector3 f = ToBt(force);
    // Bullet wants the offset from the centre of mass in world axes, not a world point.
    const btVector3 at = ToBt(position) - b->getCenterOfMassPosition();
    b->activate();
    switch (mode) {
        case ForceMode::Force: b->applyForce(f, at); break;
        case ForceMode::Acceleration: b->applyForce(f * mass_, at); break;
        case ForceMode::Impulse: b->applyImpulse(f, at); break;
        // Goes through an impulse so that the offset also adds spin; the mass factor makes the
        // linear change equal f, while the spin still depends on inertia.
        case ForceMode::VelocityChange: b->applyImpulse(f * mass_, at); break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (IsZero(torque) || !IsFinite(torque)) return;
    auto* r = World().BuiltBody(this);
    if (!r || isKinematic_) return;
    btRigidBody* b = r->rigid.get();
    const btVector3 t = ToBt(torque);
    b->activate();
    switch (mode) {
        case ForceMode::Force: b->applyTorque(t); break;
        // Bullet multiplies torque by the inverse inertia, so multiplying by the inertia first
        // leaves t as the angular acceleration.
        case ForceMode::Acceleration: b->applyTorque(WorldInertiaTimes(b, t)); break;
        case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    auto* r = World().BuiltBody(this);
    if (!r || isKinematic_) return;
    // Velocities are cleared first, otherwise the old motion would resume on waking.
    r->rigid->setLinearVelocity(btVector3(0, 0, 0));
    r->rigid->setAngularVelocity(btVector3(0, 0, 0));
    r->rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    // The true forces activation, which Bullet otherwise skips for static and kinematic bodies.
    if (auto* r = World().BuiltBody(this)) r->rigid->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A built kinematic body never reports sleep, even after Sleep; the stored flag answers only
    // when no body is built.
    if (auto* r = World().BuiltBody(this)) return !isKinematic_ && r->rigid->getActivationState() == ISLAND_SLEEPING;
    return sleeping_;
}

}  // namespace engine
