/*
 * Runs the fixed-step mover and its two strategies, which call back into the component for the
 * tilt animation and the position-based turn. Events update the drag state between physics steps;
 * FixedUpdate then has the strategy slide the tool in local space. The heading is refreshed by
 * joystick events but eased in by the steps, so both must keep arriving for the tool to turn as it
 * slides.
 */
#include "core/movers/mover_position.h"

#include "core/movers/mover_position_default.h"
#include "core/movers/mover_position_new.h"
#include "engine/core/time.h"

namespace kitchen {

using engine::Vector3;

namespace {
const Vector3 kRaycastLift(0.0f, 1.0f, 0.0f);
}

Vector3 MoverPosition::RaycastPosition() const {
    return GetTransform()->GetPosition() + kRaycastLift;
}

// Overrides the base getter, whose copy stays at zero, with the strategy's live value.
Vector3 MoverPosition::InputDelta() const {
    return _aBMover ? _aBMover->InputDelta() : Vector3(0.0f);
}

// Picking a strategy again, even the same one, replaces it and discards its drag state.
void MoverPosition::SetMover(MoverType moverType) {
    if (moverType == MoverType::New) _aBMover = std::make_unique<MoverPositionNew>(*this);
    if (moverType == MoverType::Default) _aBMover = std::make_unique<MoverPositionDefault>(*this);
}

void MoverPosition::SetEnable(bool enable) {
    SetEnabled(enable);
    if (_aBMover) _aBMover->SetEnable(enable);
}

// With maxRightPosition 5 and maxRightRotate 30, x = 2.5 gives 15 degrees. On the left x stays
// negative, so a positive maxLeftRotate gives a negative turn: x = -2.5 with 5 and 30 gives -15.
float MoverPosition::PositionTurn() const {
    const float x =
        engine::math::Clamp(GetTransform()->GetLocalPosition().x, -maxLeftPosition, maxRightPosition);
    // A limit of 0 leaves the tool only at x = 0, which turns it by nothing.
    if (x > 0.0f) return maxRightPosition > 0.0f ? x / maxRightPosition * maxRightRotate : 0.0f;
    return maxLeftPosition > 0.0f ? x / maxLeftPosition * maxLeftRotate : 0.0f;
}

void MoverPosition::PlayTilt(bool forward) const {
    if (auto* tilt = tiltAnimation.Get()) {
        if (forward)
            tilt->PlayForward();
        else
            tilt->PlayBackward();
    }
}

void MoverPosition::FixedUpdate() {
    if (_aBMover) _aBMover->Step();
}

MoverPositionDefault::MoverPositionDefault(MoverPosition& owner)
    : DragStrategy(owner, owner), _cachedMoverPosition(owner) {}

Vector3 MoverPositionDefault::RaycastPosition() const {
    return _cachedMoverPosition.RaycastPosition();
}

void MoverPositionDefault::Step() {
    const float dt = engine::Time::FixedDeltaTime();
    if (!(dt > 0.0f)) return;
    motion_.Advance(Tool(), settings_, motion_.RelativeTarget(settings_, dt), dt, DragMotion::Space::Local,
                    true);
}

void MoverPositionDefault::SetEnable(bool enable) {
    // A press has to come before the next drag, because DragBy would otherwise measure its delta
    // from the origin.
    if (enable) motion_.previousTouchPosition = Vector3(0.0f);
}

void MoverPositionDefault::PointerDown(const Vector3& position) {
    motion_.Press(position);
    _cachedMoverPosition.PlayTilt(true);
}

void MoverPositionDefault::PointerUp(const Vector3& /*position*/) {
    motion_.Release();
    _cachedMoverPosition.PlayTilt(false);
}

// The deflection is ignored; the event only prompts a fresh reading of the turn from where the
// tool stands.
void MoverPositionDefault::JoystickDrag(const engine::Vector2& /*joystick*/) {
    motion_.TurnBy(_cachedMoverPosition.PositionTurn());
}

MoverPositionNew::MoverPositionNew(MoverPosition& owner)
    : DragStrategy(owner, owner), _cachedMoverPosition(owner) {
    // Serves presses that arrive before the first step, which replaces it with a plane through the
    // origin.
    motion_.plane = engine::Plane(Tool().Up(), Tool().GetLocalPosition());
}

Vector3 MoverPositionNew::RaycastPosition() const {
    return _cachedMoverPosition.RaycastPosition();
}

void MoverPositionNew::Step() {
    // Rebuilt before the held check, so that a press between steps is cast against the tool's
    // latest tilt even after a pause in dragging.
    motion_.plane = engine::Plane(Tool().Up(), Vector3(0.0f));
    if (!motion_.isPointerDown) return;
    const float dt = engine::Time::FixedDeltaTime();
    if (!(dt > 0.0f)) return;
    motion_.Advance(Tool(), settings_, motion_.ChaseTarget(Tool(), dt), dt, DragMotion::Space::Local, true);
}

void MoverPositionNew::SetEnable(bool enable) {
    if (enable) motion_.previousTouchPosition = Vector3(0.0f);
}

void MoverPositionNew::JoystickPointerDown(const Vector3& /*position*/) {
    _cachedMoverPosition.PlayTilt(true);
}

void MoverPositionNew::JoystickDrag(const engine::Vector2& /*joystick*/) {
    motion_.TurnBy(_cachedMoverPosition.PositionTurn());
}

void MoverPositionNew::JoystickPointerUp(const Vector3& /*position*/) {
    _cachedMoverPosition.PlayTilt(false);
}

}  // namespace kitchen
