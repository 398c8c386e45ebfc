/*
 * Tracks left-button presses and pointer presence for a control, and decides from its flag, active
 * state and canvas groups whether it may react.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Combined(GetTransform()).interactable;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) pressed_ = true;
}
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) pressed_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) { inside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { inside_ = false; }

// Clears both, so a control disabled in mid-press does not come back pressed.
void Selectable::OnDisable() {
    pressed_ = false;
    inside_ = false;
}

}  // namespace engine
