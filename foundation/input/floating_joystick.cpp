/*
 * Places and shows the background before handing the press to Joystick, which measures from the
 * background's position, so a press starts close to zero input.
 */
#include "foundation/input/floating_joystick.h"

#include "engine/ui/pointer_event_data.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void FloatingJoystick::Start() {
    Joystick::Start();
    if (background) CommonUtility::SetObjectActive(background->GetGameObject(), false);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    // Set here because ScreenPointToAnchoredPosition converts through cam, and the base class
    // refreshes it only later, in OnDrag.
    cam = GuiCamera();
    if (engine::RectTransform* bg = background.Get()) {
        bg->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        CommonUtility::SetObjectActive(bg->GetGameObject(), true);
    }
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (background) CommonUtility::SetObjectActive(background->GetGameObject(), false);
    Joystick::OnPointerUp(eventData);
}

}  // namespace kitchen
