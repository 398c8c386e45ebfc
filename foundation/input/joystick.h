#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"
#include "foundation/ui/widgets/pointer_position_event.h"

namespace kitchen {

enum class AxisOptions : int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

using JoystickPositionEvent = engine::Event<engine::Vector3>;
using JoystickDragEvent = engine::Event<engine::Vector2>;

// The on-screen stick: a touch on its rectangle moves the handle inside the
// background and gives a direction of length up to 1, and every press, drag
// and release is also reported as pointer positions (screen pixels, z = 0).
//
// A press raises, in order: the joystick drag event (direction), the move
// and dragged-position events, then the joystick down, pointer down and
// dragged-position events. A drag raises the first three; a release raises
// the joystick up event with the last direction, then the pointer up event.
//
// A joystick that cannot measure a touch (no canvas above it, or a
// background without size) keeps its input at zero and still reports the
// pointer.
class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    PointerPositionEvent draggedPositionEvent;
    PointerPositionEvent onPointerDownEvent;
    PointerPositionEvent onPointerUpEvent;
    JoystickPositionEvent onJoystickPointerDownEvent;
    // Carries the direction (x, y, 0) at the release.
    JoystickPositionEvent onJoystickPointerUpEvent;
    JoystickPositionEvent onJoystickPointerMoveEvent;
    JoystickDragEvent onJoystickPointerDragEvent;

    // Handle travel as a multiple of the background radius.
    float handleRange = 1.0f;
    // Input of this length or less counts as none.
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;

    float Horizontal() const;
    float Vertical() const;
    engine::Vector2 Direction() const { return engine::Vector2(Horizontal(), Vertical()); }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value);
    AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(AxisOptions value) { axisOptions = value; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    JoystickPositionEvent& OnJoystickPointerDownEvent() { return onJoystickPointerDownEvent; }
    JoystickPositionEvent& OnJoystickPointerUpEvent() { return onJoystickPointerUpEvent; }
    JoystickPositionEvent& OnJoystickPointerMoveEvent() { return onJoystickPointerMoveEvent; }
    JoystickDragEvent& OnJoystickPointerDragEvent() { return onJoystickPointerDragEvent; }
    PointerPositionEvent& OnDraggedPositionEvent() { return draggedPositionEvent; }
    PointerPositionEvent& OnPointerDownEvent() { return onPointerDownEvent; }
    PointerPositionEvent& OnPointerUpEvent() { return onPointerUpEvent; }

    // The current input, before snapping.
    const engine::Vector2& Input() const { return input; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    // Applies the dead zone and the unit limit to the measured input.
    virtual void HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius,
                             engine::Camera* camera);
    // A screen point as an anchored position of the background inside the
    // joystick's rectangle.
    engine::Vector2 ScreenPointToAnchoredPosition(const engine::Vector2& screenPosition) const;
    // The camera the UI is seen through (none for an overlay).
    static engine::Camera* GuiCamera();

    engine::Ref<engine::RectTransform> baseRect;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> cam;
    engine::Vector2 input{0.0f};

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    // The engine's pointer position as an event argument.
    static engine::Vector3 PointerPosition();
};

// The stick as it stands.
class FixedJoystick : public Joystick {};

}  // namespace kitchen
