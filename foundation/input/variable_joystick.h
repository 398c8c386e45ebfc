#pragma once

#include <cstdint>

#include "foundation/input/joystick.h"

namespace kitchen {

enum class JoystickType : int32_t { Fixed = 0, Floating = 1, Dynamic = 2 };

// A stick that behaves as a fixed, floating or dynamic one by joystickType.
class VariableJoystick : public Joystick {
public:
    float moveThreshold = 1.0f;
    JoystickType joystickType = JoystickType::Fixed;

    float MoveThreshold() const { return moveThreshold; }
    // Stores the absolute value.
    void SetMoveThreshold(float value);
    // Fixed shows the background where it stood at start; the others hide
    // it until a press.
    void SetMode(JoystickType type);
    const engine::Vector2& FixedPosition() const { return fixedPosition; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius,
                     engine::Camera* camera) override;

private:
    engine::Vector2 fixedPosition{0.0f};
};

}  // namespace kitchen
