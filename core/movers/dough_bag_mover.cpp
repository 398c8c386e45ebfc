#include "core/movers/dough_bag_mover.h"

#include "engine/core/time.h"

namespace kitchen {

void DoughBagMover::Awake() {
    _motion.plane = engine::Plane();
    _motion.FindCameraController();
}

void DoughBagMover::JoystickDrag(const engine::Vector2& joystick) {
    _motion.TurnBy(joystick.x * (joystick.x > 0.0f ? maxRightRotate : maxLeftRotate));
}

void DoughBagMover::Update() {
    const float dt = engine::Time::DeltaTime();
    // Nothing to step in a frame without time (the game paused).
    if (!(dt > 0.0f)) return;
    _motion.Advance(*GetTransform(), *this, _motion.RelativeTarget(*this, dt), dt, DragMotion::Space::World,
                    true);
}

}  // namespace kitchen
