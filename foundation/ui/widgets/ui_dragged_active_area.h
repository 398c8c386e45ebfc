#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_interfaces.h"
#include "engine/util/math.h"
#include "foundation/ui/widgets/direction.h"
#include "foundation/ui/widgets/pointer_position_event.h"

namespace kitchen {

// A UI area that reports presses, releases and drag positions of the
// primary pointer, and the main direction of each finished swipe.
class UIDraggedActiveArea : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    DragDirectionEvent draggedDirectionEvent;
    PointerPositionEvent draggedPositionEvent;
    PointerPositionEvent onPointerDownEvent;
    PointerPositionEvent onPointerUpEvent;

    DragDirectionEvent& OnDragDirection() { return draggedDirectionEvent; }
    PointerPositionEvent& OnDraggedPositionEvent() { return draggedPositionEvent; }
    PointerPositionEvent& OnPointerDownEvent() { return onPointerDownEvent; }
    PointerPositionEvent& OnPointerUpEvent() { return onPointerUpEvent; }

    // Horizontal when |x| > |y| (Right or Left), otherwise vertical (Up or
    // Down); a zero vector gives Down.
    static Direction GetDragDirection(const engine::Vector2& drag);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace kitchen
