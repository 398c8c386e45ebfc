#pragma once

#include "foundation/input/joystick.h"

namespace kitchen {

// A stick whose background appears where the finger goes down and hides
// when it lifts.
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

}  // namespace kitchen
