#pragma once

#include "economy/items/kitchen_shop_item.h"
#include "engine/core/object.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {

// The boss location. Declared for the restaurant loop and the level set-up;
// built with the showdown.
class BossHubScene : public HubScene {
public:
    // Plays the showdown after the boss level.
    virtual void StartShowdown() = 0;

    // The kitchen whose tables the boss level uses.
    engine::Ref<KitchenShopItem> kitchenShopItem;
};

}  // namespace kitchen
