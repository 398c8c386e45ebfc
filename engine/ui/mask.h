#pragma once

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {

class Camera;

// Clips the UI below it to its rectangle: graphics under a mask are hit by
// the pointer only inside the mask's rectangle.
class Mask : public Component {
public:
    // Whether the mask's own graphic is drawn.
    bool showMaskGraphic = true;

    // Whether screenPoint lies inside the mask's rectangle.
    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const;
};

}  // namespace engine
