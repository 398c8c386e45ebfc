#pragma once

#include "engine/util/math.h"

namespace kitchen {

// A stage tool that takes the virtual joystick's events.
class IJoystickInteractable {
public:
    virtual ~IJoystickInteractable() = default;
    virtual void JoystickPointerDown(const engine::Vector3& position) = 0;
    virtual void JoystickDrag(const engine::Vector2& joystick) = 0;
    virtual void JoystickPointerUp(const engine::Vector3& position) = 0;
};

}  // namespace kitchen
