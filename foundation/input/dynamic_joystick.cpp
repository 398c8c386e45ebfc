/*
 * Keeps the stick hidden until a press, shows it under the finger and pulls its background along
 * when the finger goes too far out. The background has to be placed before the press goes to
 * Joystick, which measures the finger from the background's position.
 */
#include "foundation/input/dynamic_joystick.h"

#include <cmath>

#include "engine/ui/pointer_event_data.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void DynamicJoystick::SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

void DynamicJoystick::Start() {
    // The field is public and may have been set negative without the setter.
    SetMoveThreshold(moveThreshold);
    Joystick::Start();
    if (background) CommonUtility::SetObjectActive(background->GetGameObject(), false);
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    cam = GuiCamera();
    if (engine::RectTransform* bg = background.Get()) {
        bg->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        CommonUtility::SetObjectActive(bg->GetGameObject(), true);
    }
    Joystick::OnPointerDown(eventData);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (background) CommonUtility::SetObjectActive(background->GetGameObject(), false);
    Joystick::OnPointerUp(eventData);
}

void DynamicJoystick::HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius,
                                  engine::Camera* camera) {
    // Moves the background by the excess alone. With threshold 1, radius 100 and magnitude 1.5 it
    // shifts 50 units towards the finger, which is then 100 units, or exactly the threshold, from
    // the centre.
    if (magnitude > moveThreshold) {
        if (engine::RectTransform* bg = background.Get())
            bg->SetAnchoredPosition(bg->GetAnchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

}  // namespace kitchen
