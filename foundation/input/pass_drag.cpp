/*
 * Shares one control's pointer events between a joystick and the scroll view above it, so that a
 * single finger can steer and scroll at once. Either receiver may be absent and is then skipped.
 */
#include "foundation/input/pass_drag.h"

#include "engine/core/game_object.h"

namespace kitchen {

void PassDrag::Awake() {
    // The scroll view among the parents, not one on this control itself.
    engine::GameObject* parent = GetGameObject()->ParentObject();
    // Without a parent there is no scroll view, and only the joystick is served.
    scrollRect = parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

void PassDrag::OnPointerDown(engine::PointerEventData& eventData) {
    if (Joystick* joystick = passToJoystick.Get()) joystick->OnPointerDown(eventData);
}

void PassDrag::OnPointerUp(engine::PointerEventData& eventData) {
    if (Joystick* joystick = passToJoystick.Get()) joystick->OnPointerUp(eventData);
}

// Joystick has no handler for the start or end of a drag, so these two go to the scroll view
// alone.
void PassDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->OnBeginDrag(eventData);
}

void PassDrag::OnDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->OnDrag(eventData);
    if (Joystick* joystick = passToJoystick.Get()) joystick->OnDrag(eventData);
}

void PassDrag::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->OnEndDrag(eventData);
}

}  // namespace kitchen
