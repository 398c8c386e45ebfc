#pragma once

#include "core/movers/restrictive_area.h"

namespace kitchen {

// The authored tuning every drag mover carries: how fast the tool eases to
// the finger's speed and turns to its heading, its speed cap, the scale of
// the finger's motion, the turn limits of a full joystick deflection
// (degrees) and the area it must stay in.
struct DragMoverSettings {
    float rotationDamping = 5.0f;
    float velocityDamping = 5.0f;
    float maxVelocity = 50.0f;
    float xInputMultiplier = 1.0f;
    float zInputMultiplier = 1.0f;
    float maxLeftRotate = 0.0f;
    float maxRightRotate = 0.0f;
    RestrictiveArea restrictiveArea;
};

}  // namespace kitchen
