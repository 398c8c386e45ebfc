#pragma once

#include "engine/core/component.h"
#include "engine/physics/internal/world_link.h"
#include "engine/util/math.h"

namespace engine {

namespace detail {
class PhysicsWorld;
struct BodyRecord;
}  // namespace detail

// How AddForce and AddTorque change the motion.
enum class ForceMode {
    Force,           // continuous, divided by mass (or inertia) over the step
    Impulse,         // at once, divided by mass (or inertia)
    VelocityChange,  // at once, mass ignored
    Acceleration,    // continuous, mass ignored
};

// Axes a body may not move along or turn about.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = (1 << 0) | (1 << 1) | (1 << 2),
    FreezeRotation = (1 << 3) | (1 << 4) | (1 << 5),
    FreezeAll = (1 << 6) - 1,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

// Makes its object move under physics, carrying the colliders on the object
// and its children (down to the next body). Dynamic bodies are moved by
// gravity, forces and contacts, and their pose is written to the transform
// after every fixed step; kinematic bodies follow their transform (or
// MovePosition/MoveRotation) and push dynamic ones. Setting the transform
// by code teleports the body at the next step.
//
// Drag damps every fixed step as v *= 1 / (1 + drag * dt) (angular drag the
// same for the angular velocity). Angular velocities are in radians per
// second about world axes.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    ~Rigidbody() override;

    float GetMass() const { return mass_; }
    // Above zero; other values are logged and ignored.
    void SetMass(float mass);
    float GetDrag() const { return drag_; }
    void SetDrag(float drag);
    float GetAngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints GetConstraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // In the body's local frame (unscaled). By default the volume-weighted
    // centre of its colliders; setting it fixes it until reset.
    Vector3 GetCenterOfMass() const;
    void SetCenterOfMass(const Vector3& localPoint);
    void ResetCenterOfMass();
    Vector3 GetWorldCenterOfMass() const;
    // Diagonal inertia about the centre of mass, in the body's local axes
    // (so the tensor rotation is the identity).
    Vector3 GetInertiaTensor() const;
    Quaternion GetInertiaTensorRotation() const { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& position);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body to the pose at the next fixed step; a kinematic body
    // gets the velocity of that move and pushes what is in the way.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Velocity of the body at a world point, turning included.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // Forces on kinematic or disabled bodies are ignored. A non-zero push
    // wakes a sleeping body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // A sleeping body does not move until something touches or pushes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class detail::PhysicsWorld;
    // Authored.
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_{0.0f};
    // Kept while the body is out of the world.
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    bool sleeping_ = false;
    detail::WorldLink<detail::BodyRecord> record_;
};

}  // namespace engine
