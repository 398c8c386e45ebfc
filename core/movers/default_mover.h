#pragma once

#include "core/movers/drag_strategy.h"

namespace kitchen {

// Relative dragging, per frame: the tool follows the finger's motion across
// the table and stops as soon as the finger stops.
class DefaultMover : public DragStrategy {
public:
    using DragStrategy::DragStrategy;

    void Step() override;
    void PointerDown(const engine::Vector3& position) override { motion_.Press(position); }
    void Drag(const engine::Vector3& position) override { motion_.DragBy(position); }
    void PointerUp(const engine::Vector3& /*position*/) override { motion_.Release(); }
    void JoystickDrag(const engine::Vector2& joystick) override { motion_.TurnBy(JoystickTurn(joystick)); }
};

}  // namespace kitchen
