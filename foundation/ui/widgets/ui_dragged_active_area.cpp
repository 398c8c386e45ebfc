/*
 * Passes pointer callbacks on to listeners as events. Positions come from the current mouse
 * position, while a finished swipe is judged from the press and release points in the event data.
 * A press is also sent as a drag position, so drag listeners get a starting point before any
 * movement.
 */
#include "foundation/ui/widgets/ui_dragged_active_area.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/pointer_event_data.h"

namespace kitchen {

Direction UIDraggedActiveArea::GetDragDirection(const engine::Vector2& drag) {
    // (3, -5) gives Down; a tie counts as vertical, so (2, 2) gives Up.
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0.0f ? Direction::Right : Direction::Left;
    return drag.y > 0.0f ? Direction::Up : Direction::Down;
}

void UIDraggedActiveArea::OnPointerDown(engine::PointerEventData&) {
    const engine::Vector3 position = engine::Input::MousePosition();
    onPointerDownEvent.Invoke(position);
    draggedPositionEvent.Invoke(position);
}

void UIDraggedActiveArea::OnPointerUp(engine::PointerEventData&) {
    onPointerUpEvent.Invoke(engine::Input::MousePosition());
}

void UIDraggedActiveArea::OnDrag(engine::PointerEventData&) {
    draggedPositionEvent.Invoke(engine::Input::MousePosition());
}

void UIDraggedActiveArea::OnEndDrag(engine::PointerEventData& eventData) {
    engine::Vector2 v = eventData.position - eventData.pressPosition;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A drag that ends where it began becomes zero and is reported as Down.
    v = length <= 1e-5f ? engine::Vector2(0.0f) : v / length;
    draggedDirectionEvent.Invoke(GetDragDirection(v));
}

}  // namespace kitchen
