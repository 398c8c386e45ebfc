#pragma once

#include "core/movers/drag_strategy.h"

namespace kitchen {

class MoverPosition;

// Absolute dragging at each physics step, in the parent's local space, on a
// plane that tilts with the tool; the tool tilts while the joystick is held
// and turns by where it stands.
class MoverPositionNew : public DragStrategy {
public:
    explicit MoverPositionNew(MoverPosition& owner);

    engine::Vector3 RaycastPosition() const;
    void Step() override;
    void SetEnable(bool enable) override;
    void PointerDown(const engine::Vector3& position) override { motion_.Hold(position); }
    void Drag(const engine::Vector3& position) override { motion_.DragTo(position); }
    void PointerUp(const engine::Vector3& /*position*/) override { motion_.LetGo(); }
    void JoystickPointerDown(const engine::Vector3& position) override;
    void JoystickDrag(const engine::Vector2& joystick) override;
    void JoystickPointerUp(const engine::Vector3& position) override;

private:
    MoverPosition& _cachedMoverPosition;
};

}  // namespace kitchen
