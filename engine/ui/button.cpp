/*
 * Turns a pointer click into onClick, for the left button on an interactable control.
 */
#include "engine/ui/button.h"

#include "engine/ui/pointer_event_data.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
