/*
 * Places, shows and hides the stick's background by mode and leaves the stick itself to the base
 * Joystick. Start records the laid-out position and applies the mode; a press then moves a
 * non-fixed background under the pointer, and a release hides it. While dragging, the dynamic mode
 * also lets the background follow the pointer.
 */
#include "foundation/input/variable_joystick.h"

#include <cmath>

#include "engine/ui/pointer_event_data.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void VariableJoystick::SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

// The position must be recorded before SetMode, which in Fixed mode writes fixedPosition back to
// the background.
void VariableJoystick::Start() {
    Joystick::Start();
    if (background) fixedPosition = background->GetAnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    engine::RectTransform* bg = background.Get();
    if (!bg) return;
    if (type == JoystickType::Fixed) {
        bg->SetAnchoredPosition(fixedPosition);
        CommonUtility::SetObjectActive(bg->GetGameObject(), true);
    } else {
        CommonUtility::SetObjectActive(bg->GetGameObject(), false);
    }
}

// The background is placed and shown before the base handler runs, so the base works from its new
// place.
void VariableJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    cam = GuiCamera();
    if (joystickType != JoystickType::Fixed) {
        if (engine::RectTransform* bg = background.Get()) {
            bg->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
            CommonUtility::SetObjectActive(bg->GetGameObject(), true);
        }
    }
    Joystick::OnPointerDown(eventData);
}

void VariableJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (joystickType != JoystickType::Fixed && background)
        CommonUtility::SetObjectActive(background->GetGameObject(), false);
    Joystick::OnPointerUp(eventData);
}

void VariableJoystick::HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius,
                                   engine::Camera* camera) {
    // Only the excess over the threshold moves the background: with magnitude 1.5, threshold 1,
    // direction (1, 0) and radius (64, 64) it shifts 32 units right.
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold) {
        if (engine::RectTransform* bg = background.Get())
            bg->SetAnchoredPosition(bg->GetAnchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

}  // namespace kitchen
