#pragma once

#include "core/movers/drag_motion.h"
#include "core/movers/drag_mover_settings.h"
#include "core/movers/i_ab_mover.h"
#include "engine/core/component.h"

namespace kitchen {

// What every dragging strategy shares: its drag state and the owning mover
// component whose tool and tuning it uses. Owned by that component.
class DragStrategy : public IABMover {
public:
    DragStrategy(engine::Component& owner, DragMoverSettings& settings) : owner_(owner), settings_(settings) {
        motion_.FindCameraController();
    }

    engine::GameObject* SceneObject() const override { return owner_.GetGameObject(); }
    engine::Vector3 StartDragPosition() const override { return motion_.startDragPosition; }
    engine::Vector3 PreviousTouchPosition() const override { return motion_.previousTouchPosition; }
    engine::Vector3 InputDelta() const override { return motion_.inputDelta; }
    kitchen::RestrictiveArea& RestrictiveArea() override { return settings_.restrictiveArea; }
    void SetEnable(bool /*enable*/) override {}
    void SetUpdateRotation(bool needUpdate) override { motion_.needUpdateRotation = needUpdate; }
    void JoystickPointerDown(const engine::Vector3& /*position*/) override {}
    void JoystickPointerUp(const engine::Vector3& /*position*/) override {}

    const DragMotion& Motion() const { return motion_; }

protected:
    engine::Transform& Tool() const { return *owner_.GetTransform(); }
    // The turn of a joystick deflection: its x times the limit on its side.
    float JoystickTurn(const engine::Vector2& joystick) const {
        return joystick.x * (joystick.x > 0.0f ? settings_.maxRightRotate : settings_.maxLeftRotate);
    }

    engine::Component& owner_;
    DragMoverSettings& settings_;
    DragMotion motion_;
};

}  // namespace kitchen
