#pragma once

#include "engine/core/component.h"

namespace kitchen {

// Keeps the camera of its object framing the screen-space interface: an
// orthographic view over the overlay's pixels that draws what lies on the
// layer "UI", such as the 3D previews a screen places under its rectangles.
class UILayerCamera : public engine::Component {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Frame();
};

}  // namespace kitchen
