#pragma once

#include <vector>

#include "engine/core/object.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {

// The hub popup, as the restaurant loop talks to it. Declared for the loop;
// built with the hub screens.
class IHubScreen {
public:
    virtual ~IHubScreen() = default;
    virtual void Initialize(const std::vector<engine::Ref<HubScene>>& hubScenes, int currentIndex) = 0;
    // The hub scene the player is looking at.
    virtual HubScene* ShownHubScene() const = 0;
};

}  // namespace kitchen
