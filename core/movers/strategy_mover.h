#pragma once

#include <memory>

#include "core/movers/drag_mover_settings.h"
#include "core/movers/i_ab_mover.h"
#include "core/player/i_joystick_interactable.h"
#include "engine/core/component.h"

namespace kitchen {

// A mover component that hands its pointer and joystick events to the
// dragging strategy its owner picks once when it wakes; without one they
// are dropped and the tool stays where it is.
class StrategyMover : public engine::Component,
                      public DragMoverSettings,
                      public IJoystickInteractable,
                      public IMover {
public:
    StrategyMover() = default;
    // The strategy is run-time state: a copy starts without one.
    StrategyMover(const StrategyMover& other) : engine::Component(other), DragMoverSettings(other) {}

    float MaxLeftRotate() const { return maxLeftRotate; }
    float MaxRightRotate() const { return maxRightRotate; }
    float XInputMultiplier() const { return xInputMultiplier; }
    float ZInputMultiplier() const { return zInputMultiplier; }
    float RotationDamping() const { return rotationDamping; }
    float VelocityDamping() const { return velocityDamping; }
    float MaxVelocity() const { return maxVelocity; }
    IABMover* Strategy() const { return _aBMover.get(); }

    void JoystickPointerDown(const engine::Vector3& position) override;
    void JoystickDrag(const engine::Vector2& joystick) override;
    void JoystickPointerUp(const engine::Vector3& position) override;
    engine::GameObject* SceneObject() const override { return GetGameObject(); }
    // The component's own copies, never moved from zero.
    engine::Vector3 StartDragPosition() const override { return _startDragPosition; }
    engine::Vector3 PreviousTouchPosition() const override { return _previousTouchPosition; }
    engine::Vector3 InputDelta() const override { return _inputDelta; }
    kitchen::RestrictiveArea& RestrictiveArea() override { return restrictiveArea; }
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

protected:
    engine::Vector3 _inputDelta{0.0f};
    engine::Vector3 _startDragPosition{0.0f};
    engine::Vector3 _previousTouchPosition{0.0f};
    std::unique_ptr<IABMover> _aBMover;
};

}  // namespace kitchen
