/*
 * Turns pointer events into a stick direction and reports them to listeners. A press runs through
 * the drag path, which measures the pointer from the background's centre in units of its radius,
 * lets the virtual HandleInput trim the result and then places the handle. The shared state is
 * input: HandleInput changes it in place, Horizontal and Vertical read it and snap on demand, and
 * a release resets it. Start has to run first, as it finds the canvas and centres the pivots that
 * the measuring relies on.
 */
#include "foundation/input/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"

namespace kitchen {

namespace {

// A pointer on the centre has no direction; the zero vector is returned instead of dividing by a
// length near zero.
engine::Vector2 NormalizedOrZero(const engine::Vector2& v, float magnitude) {
    return magnitude <= 1e-5f ? engine::Vector2(0.0f) : v / magnitude;
}

}  // namespace

engine::Camera* Joystick::GuiCamera() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->GuiCamera() : nullptr;
}

engine::Vector3 Joystick::PointerPosition() {
    const engine::Vector3 p = engine::Input::MousePosition();
    return engine::Vector3(p.x, p.y, 0.0f);
}

float Joystick::Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }

float Joystick::Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }

void Joystick::SetHandleRange(float value) { handleRange = std::abs(value); }

void Joystick::SetDeadZone(float value) { deadZone = std::abs(value); }

void Joystick::Start() {
    // The public fields can be set without the setters, so their signs are dropped here too.
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = engine::GetRectTransform(GetGameObject());
    canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) engine::Log::Error("The Joystick is not placed inside a canvas");
    const engine::Vector2 centre(0.5f, 0.5f);
    // With the pivot in the middle, the background's position is its centre, from which OnDrag
    // measures.
    if (engine::RectTransform* bg = background.Get()) bg->SetPivot(centre);
    if (engine::RectTransform* h = handle.Get()) {
        h->SetAnchors(centre, centre);
        h->SetPivot(centre);
        h->SetAnchoredPosition(engine::Vector2(0.0f));
    }
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    // The press counts as a first drag, so the listeners of the down events below already find the
    // new direction.
    OnDrag(eventData);
    const engine::Vector3 pointer = PointerPosition();
    onJoystickPointerDownEvent.Invoke(pointer);
    onPointerDownEvent.Invoke(pointer);
    draggedPositionEvent.Invoke(pointer);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    cam = GuiCamera();
    engine::RectTransform* bg = background.Get();
    engine::Canvas* c = canvas.Get();
    const engine::Vector2 radius = bg ? engine::Vector2(bg->GetWidth(), bg->GetHeight()) * 0.5f : engine::Vector2(0.0f);
    if (c && radius.x > 0.0f && radius.y > 0.0f) {
        const engine::Vector2 position = engine::RectTransformUtility::WorldToScreenPoint(cam.Get(), bg->GetPosition());
        // The scale factor turns canvas units into screen pixels. For a background 200 units wide
        // at scale 2, a pointer 100 pixels right of the centre gives 100 / (100 * 2) = 0.5; a
        // value of 1 is the rim.
        input = (eventData.position - position) / (radius * c->GetScaleFactor());
        // Dropped before the length is taken, so movement along the unused axis counts neither
        // towards the dead zone nor towards the limit.
        if (axisOptions == AxisOptions::Horizontal) input.y = 0.0f;
        else if (axisOptions == AxisOptions::Vertical) input.x = 0.0f;
        const float magnitude = std::sqrt(input.x * input.x + input.y * input.y);
        HandleInput(magnitude, NormalizedOrZero(input, magnitude), radius, cam.Get());
        // Follows HandleInput so that the handle shows the trimmed input: 0.5 with radius 100 and
        // range 1 puts it 50 units out.
        if (engine::RectTransform* h = handle.Get()) h->SetAnchoredPosition(input * radius * handleRange);
    } else {
        // Nothing to measure against: no stick input, the pointer still counts.
        input = engine::Vector2(0.0f);
    }
    const engine::Vector3 pointer = PointerPosition();
    onJoystickPointerDragEvent.Invoke(Direction());
    onJoystickPointerMoveEvent.Invoke(pointer);
    draggedPositionEvent.Invoke(pointer);
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    // Raised before input is cleared, because Horizontal and Vertical read it. Listeners of the
    // pointer up event below find a zero direction.
    onJoystickPointerUpEvent.Invoke(engine::Vector3(Horizontal(), Vertical(), 0.0f));
    input = engine::Vector2(0.0f);
    if (engine::RectTransform* h = handle.Get()) h->SetAnchoredPosition(engine::Vector2(0.0f));
    onPointerUpEvent.Invoke(PointerPosition());
}

void Joystick::HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2&,
                           engine::Camera*) {
    // Between the dead zone and 1 the input stays as measured and is not rescaled: with a dead
    // zone of 0.2 it steps from 0 to just above 0.2.
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) input = normalised;
    } else {
        input = engine::Vector2(0.0f);
    }
}

// With a single axis in use, any value but zero becomes a full 1 or -1. With both, the angle from
// straight up decides whether this axis counts: input (0.3, 0.9) lies about 18 degrees from up, so
// horizontal gives 0 and vertical 1, while (0.5, 0.5) at 45 degrees gives 1 on each.
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.0f) return value;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // Angle between the input and straight up, in degrees.
    const float lengths = std::sqrt(input.x * input.x + input.y * input.y);
    float angle = 0.0f;
    if (lengths >= 1e-15f) {
        const float cosine = std::clamp(input.y / lengths, -1.0f, 1.0f);
        angle = std::acos(cosine) * 57.29578f;
    }
    // The angle runs from 0 to 180 and does not tell left from right; sign supplies that.
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    if (snapAxis == AxisOptions::Vertical) return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
    return value;
}

engine::Vector2 Joystick::ScreenPointToAnchoredPosition(const engine::Vector2& screenPosition) const {
    engine::RectTransform* base = baseRect.Get();
    engine::RectTransform* bg = background.Get();
    if (!base || !bg) return engine::Vector2(0.0f);
    engine::Vector2 local(0.0f);
    // If the point cannot be projected on to the rectangle, the background stays where it is.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(base, screenPosition, cam.Get(), local))
        return bg->GetAnchoredPosition();
    // From the pivot to the background's anchor point inside the rectangle.
    const engine::Vector2 size(base->GetWidth(), base->GetHeight());
    // For a 400 by 200 rectangle with a central pivot, a touch in the middle has local (0, 0).
    // That becomes (200, 100) for an anchor at the lower left corner and (0, 0) for a central one.
    return local + base->GetPivot() * size - bg->GetAnchorMax() * size;
}

}  // namespace kitchen
