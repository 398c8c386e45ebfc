// The physics-steering part of CommonUtilityGeometry.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "foundation/geometry/common_utility_geometry.h"

namespace kitchen {
namespace {

constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

// The rotation as an angle in degrees (0 to 360, never folded to the
// shorter way) about a unit axis; (1, 0, 0) for no rotation.
void ToAngleAxis(Quaternion q, float& angle, Vector3& axis) {
    const float length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    if (length > 0.0f) q = Quaternion(q.w / length, q.x / length, q.y / length, q.z / length);
    const float w = std::clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(w) * kRad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
    axis = s < 1e-6f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(q.x, q.y, q.z) / s;
}

// The PD torque turning the body toward the desired rotation, shaped by
// its inertia.
Vector3 PDTorque(const Quaternion& desiredRotation, float frequency, float damping,
                 const engine::Rigidbody& body) {
    const float kp = (6.0f * frequency) * (6.0f * frequency) * 0.25f;
    const float kd = 4.5f * frequency * damping;
    const Quaternion rotation = body.GetRotation();
    const Quaternion q = desiredRotation * glm::inverse(rotation);
    float angle = 0.0f;
    Vector3 axis(0.0f);
    ToAngleAxis(q, angle, axis);
    const Vector3 x = CommonUtilityGeometry::Normalized(axis) * kDeg2Rad;
    Vector3 pidv = kp * x * angle - kd * body.GetAngularVelocity();
    const Quaternion r = body.GetInertiaTensorRotation() * rotation;
    pidv = r * (body.GetInertiaTensor() * (glm::inverse(r) * pidv));
    return pidv;
}

}  // namespace

void CommonUtilityGeometry::MovePDControllerBody(const Vector3& desiredPosition,
                                                 const Vector3& desiredVelocity, float frequency,
                                                 float damping, engine::Rigidbody& body) {
    const float dt = engine::Time::FixedDeltaTime();
    const float kp = (6.0f * frequency) * (6.0f * frequency) * 0.25f;
    const float kd = 4.5f * frequency * damping;
    const float g = 1.0f / (1.0f + kd * dt + kp * dt * dt);
    const float ksg = kp * g;
    const float kdg = (kd + kp * dt) * g;
    const Vector3 force = body.GetMass() * (ksg * (desiredPosition - body.GetPosition()) +
                                            kdg * (desiredVelocity - body.GetVelocity()));
    body.AddForce(force);
}

void CommonUtilityGeometry::RotatePDControllerBody(const Quaternion& desiredRotation, float frequency,
                                                   float damping, engine::Rigidbody& body) {
    body.AddTorque(PDTorque(desiredRotation, frequency, damping, body));
}

void CommonUtilityGeometry::RotatePDControllerBody(engine::Rigidbody& body, const Quaternion& desiredRotation,
                                                   FreqDamp roll, FreqDamp yaw, FreqDamp pitch) {
    const Vector3 rollTorque = PDTorque(desiredRotation, roll.frequency, roll.damping, body);
    const Vector3 pitchTorque = PDTorque(desiredRotation, pitch.frequency, pitch.damping, body);
    const Vector3 yawTorque = PDTorque(desiredRotation, yaw.frequency, yaw.damping, body);
    body.AddTorque(Vector3(rollTorque.x, pitchTorque.y, yawTorque.z));
}

void CommonUtilityGeometry::RotatePDControllerBody(const Quaternion& desiredRotation, float frequency,
                                                   float damping, engine::Rigidbody& body,
                                                   const Quaternion& /*previousRotation*/) {
    RotatePDControllerBody(desiredRotation, frequency, damping, body);
}

void CommonUtilityGeometry::RotatePDControllerBody(const Quaternion& desiredRotation, const Vector3& position,
                                                   float frequency, float damping, engine::Rigidbody& body) {
    AddTorqueAtPosition(body, PDTorque(desiredRotation, frequency, damping, body), position);
}

void CommonUtilityGeometry::AddTorqueAtPosition(engine::Rigidbody& body, const Vector3& torque,
                                                const Vector3& position) {
    Vector3 axis = Normalized(torque);
    Vector3 ortho(0.0f, 1.0f, 0.0f);
    OrthoNormalize(axis, ortho);
    const Vector3 force = glm::cross(0.5f * torque, ortho);
    body.AddForceAtPosition(force, position + ortho);
    body.AddForceAtPosition(-force, position - ortho);
}

}  // namespace kitchen
