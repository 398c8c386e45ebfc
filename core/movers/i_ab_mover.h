#pragma once

#include "core/movers/i_mover.h"
#include "core/player/i_joystick_interactable.h"

namespace kitchen {

// One dragging strategy of a mover component, stepped by its owner.
class IABMover : public IMover, public IJoystickInteractable {
public:
    virtual void Step() = 0;
    virtual void SetUpdateRotation(bool needUpdate) = 0;
};

}  // namespace kitchen
