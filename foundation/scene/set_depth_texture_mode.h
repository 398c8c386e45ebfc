#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace kitchen {

// Asks an extra camera for a depth texture while the scene is edited; the
// game itself never needs one, so at run time it does nothing.
class SetDepthTextureMode : public engine::Component {
public:
    enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

    engine::Ref<engine::Camera> additional;
    DepthTextureMode mode = DepthTextureMode::Depth;
};

}  // namespace kitchen
