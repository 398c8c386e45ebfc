#pragma once

#include "core/movers/drag_strategy.h"

namespace kitchen {

// Absolute dragging, per frame: while the finger is down the tool chases
// the finger's ground point until, seen from the camera, it lies over it.
class NewMover : public DragStrategy {
public:
    using DragStrategy::DragStrategy;

    void Step() override;
    void PointerDown(const engine::Vector3& position) override { motion_.Hold(position); }
    void Drag(const engine::Vector3& position) override { motion_.DragTo(position); }
    void PointerUp(const engine::Vector3& /*position*/) override { motion_.LetGo(); }
    void JoystickDrag(const engine::Vector2& joystick) override { motion_.TurnBy(JoystickTurn(joystick)); }
};

}  // namespace kitchen
