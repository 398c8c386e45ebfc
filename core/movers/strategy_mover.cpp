/*
 * Forwards input events to the current strategy, if there is one. They update its drag state at
 * once, while the tool slides only when a derived class steps the strategy.
 */
#include "core/movers/strategy_mover.h"

namespace kitchen {

void StrategyMover::JoystickPointerDown(const engine::Vector3& position) {
    if (_aBMover) _aBMover->JoystickPointerDown(position);
}

void StrategyMover::JoystickDrag(const engine::Vector2& joystick) {
    if (_aBMover) _aBMover->JoystickDrag(joystick);
}

void StrategyMover::JoystickPointerUp(const engine::Vector3& position) {
    if (_aBMover) _aBMover->JoystickPointerUp(position);
}

// Has to reach a strategy before its drags do, since relative dragging measures from the pressed
// point.
void StrategyMover::PointerDown(const engine::Vector3& position) {
    if (_aBMover) _aBMover->PointerDown(position);
}

void StrategyMover::Drag(const engine::Vector3& position) {
    if (_aBMover) _aBMover->Drag(position);
}

void StrategyMover::PointerUp(const engine::Vector3& position) {
    if (_aBMover) _aBMover->PointerUp(position);
}

}  // namespace kitchen
