#pragma once

#include <vector>

#include "economy/costs/currency_cost_values.h"
#include "engine/core/object.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {

// The hub popup (classic or new), as the restaurant and the upgrade
// buttons talk to it.
class IHubScreen {
public:
    virtual ~IHubScreen() = default;
    // The hub whose contents the popup shows now.
    virtual HubScene* ShownHubScene() const = 0;
    // The price the upgrade buttons use for an upgrade paid by a rewarded ad.
    virtual kitchen::RewardedVideoCostValue* RewardedVideoCostValue() const = 0;
    // Called once the popup's show animation has completed.
    virtual void Initialize(const std::vector<engine::Ref<HubScene>>& hubScenes, int currentIndex) = 0;
};

}  // namespace kitchen
