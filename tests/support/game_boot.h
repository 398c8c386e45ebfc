#pragma once
// Boots the whole game as its executable does: the SDK stand-in with the
// settings' app key, the scenes, the stage drivers, then the loading scene.
// The frames after it play the boot into the restaurant.

#include "content/scenes.h"
#include "content/stage_drivers.h"
#include "core/config/plovix_game_config.h"
#include "engine/core/scene.h"
#include "engine/sdk/plovix.h"

namespace kitchen::testing {

inline void BootGame() {
    engine::sdk::PlovixConfiguration configuration;
    configuration.appKey = engine::sdk::Plovix::settings().appKey;
    configuration.setGameConfigType<PlovixGameConfig>();
    engine::sdk::Plovix::init(configuration);
    content::RegisterScenes();
    RegisterAllStageDrivers();
    engine::SceneManager::LoadScene(content::kLoadingSceneName);
}

}  // namespace kitchen::testing
