#pragma once

#include "world/hubs/boss_hub_scene.h"

namespace kitchen {

// The boss hub until the showdown is built: the showdown is the plain level
// result, so the loop goes on to the next customer.
class PlainBossHubScene : public BossHubScene {
public:
    void StartShowdown() override;
};

}  // namespace kitchen
