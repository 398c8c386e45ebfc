#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace kitchen {

// The player's cook, as the restaurant loop drives it. Declared for the loop;
// built with the cook. The camera move that goes with cameraTransform joins
// once the camera's move settings exist.
class CookController : public engine::Component {
public:
    // Switches the cook on and walks it to its default place.
    virtual void ShowCook() = 0;
    // Switches it off and puts it at its start place.
    virtual void HideCook() = 0;
    // Walks it to its start-level place, then calls back.
    virtual void TranslateCookToStartLevelPosition(std::function<void()> callback) = 0;

    // The camera pose behind the cook.
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Transform> startLevelCameraTransform;
};

}  // namespace kitchen
