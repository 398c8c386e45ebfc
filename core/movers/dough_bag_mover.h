#pragma once

#include "core/movers/drag_motion.h"
#include "core/movers/drag_mover_settings.h"
#include "core/movers/i_mover.h"
#include "core/player/i_joystick_interactable.h"
#include "engine/core/component.h"

namespace kitchen {

// A stand-alone mover with relative dragging built in: every frame while
// switched on it slides its tool in world space and always turns it toward
// the joystick's heading.
class DoughBagMover : public engine::Component,
                      public DragMoverSettings,
                      public IJoystickInteractable,
                      public IMover {
public:
    DoughBagMover() = default;
    // The drag state is run-time state: a copy starts it afresh.
    DoughBagMover(const DoughBagMover& other) : engine::Component(other), DragMoverSettings(other) {}

    void JoystickPointerDown(const engine::Vector3& /*position*/) override {}
    void JoystickDrag(const engine::Vector2& joystick) override;
    void JoystickPointerUp(const engine::Vector3& /*position*/) override {}
    engine::GameObject* SceneObject() const override { return GetGameObject(); }
    engine::Vector3 StartDragPosition() const override { return _motion.startDragPosition; }
    engine::Vector3 PreviousTouchPosition() const override { return _motion.previousTouchPosition; }
    engine::Vector3 InputDelta() const override { return _motion.inputDelta; }
    kitchen::RestrictiveArea& RestrictiveArea() override { return restrictiveArea; }
    // Switches the per-frame step.
    void SetEnable(bool enable) override { SetEnabled(enable); }
    void PointerDown(const engine::Vector3& position) override { _motion.Press(position); }
    void Drag(const engine::Vector3& position) override { _motion.DragBy(position); }
    void PointerUp(const engine::Vector3& /*position*/) override { _motion.Release(); }

    const DragMotion& Motion() const { return _motion; }

protected:
    void Awake() override;
    void Update() override;

private:
    DragMotion _motion;
};

}  // namespace kitchen
