#pragma once

#include "core/movers/drag_strategy.h"

namespace kitchen {

class MoverPosition;

// Relative dragging at each physics step, in the parent's local space; the
// tool tilts while pressed and turns by where it stands.
class MoverPositionDefault : public DragStrategy {
public:
    explicit MoverPositionDefault(MoverPosition& owner);

    engine::Vector3 RaycastPosition() const;
    void Step() override;
    void SetEnable(bool enable) override;
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override { motion_.DragBy(position); }
    void PointerUp(const engine::Vector3& position) override;
    void JoystickDrag(const engine::Vector2& joystick) override;

private:
    MoverPosition& _cachedMoverPosition;
};

}  // namespace kitchen
