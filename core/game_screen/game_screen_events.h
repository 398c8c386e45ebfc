#pragma once

#include "engine/core/event.h"
#include "engine/util/math.h"

namespace kitchen {

// The touches of a running stage as the game screen's joystick relay raises
// them: pointer events in screen positions, and the joystick's press,
// direction and release. The player controller forwards them to the stage's tools.
struct GameScreenEvents {
    GameScreenEvents() = delete;

    static inline engine::Action<engine::Vector3> OnPointerDownEvent;
    static inline engine::Action<engine::Vector3> OnDraggedPositionEvent;
    static inline engine::Action<engine::Vector3> OnPointerUpEvent;
    static inline engine::Action<engine::Vector3> OnJoystickDownEvent;
    static inline engine::Action<engine::Vector2> OnJoystickDragEvent;
    static inline engine::Action<engine::Vector3> OnJoystickUpEvent;
};

}  // namespace kitchen
