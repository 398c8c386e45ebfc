#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

// Base of the controls that take the pointer (buttons, toggles). A control
// reacts only while it is interactable: its own flag is set, it is active
// and enabled, and no canvas group above forbids interaction. It tracks
// whether the pointer is pressed on it and whether it is inside it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && IsInteractable(); }
    bool IsPointerInside() const { return inside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace engine
