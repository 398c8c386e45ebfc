#pragma once

#include "foundation/input/joystick.h"

namespace kitchen {

// A floating stick whose background follows the finger once the input
// goes beyond moveThreshold.
class DynamicJoystick : public Joystick {
public:
    float moveThreshold = 1.0f;

    float MoveThreshold() const { return moveThreshold; }
    // Stores the absolute value.
    void SetMoveThreshold(float value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius,
                     engine::Camera* camera) override;
};

}  // namespace kitchen
