#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/input/joystick.h"

namespace kitchen {

// Lets a control inside a scroll view drive both: drags go to the scroll
// view and then to the joystick, presses and releases to the joystick.
class PassDrag : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    engine::Ref<Joystick> passToJoystick;

    engine::ScrollRect* ScrollRect() const { return scrollRect.Get(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace kitchen
