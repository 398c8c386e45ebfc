/*
 * Replaces the boss hub's showdown by opening the default result screen directly.
 */
#include "world/hubs/plain_hub_scenes.h"

#include "foundation/ui/gui_manager.h"

namespace kitchen {

void PlainBossHubScene::StartShowdown() {
    GUIManager::ShowScreen(CustomUI::ScreenType::DefaultResultScreen, nullptr, nullptr);
}

}  // namespace kitchen
