#include "world/hubs/hub_screen_slots.h"

#include <memory>

#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "engine/sdk/plovix.h"

namespace kitchen {

void TrackHubScreenShown() {
    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TrackScreen("hub_screen");
    auto availability = [sdk](const char* place) {
        return sdk->IsRewardedAvailable(place) ? "available" : "unavailable";
    };
    sdk->TrackEvent("slot_on_screen", "get_gems", availability("ad_rewarded_hub_get_gems"));
    sdk->TrackEvent("slot_on_screen", "ads_upgrade", availability("ad_rewarded_hub_upgrade"));
}

std::string HubCloseLabel() {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    RecipeManager::Instance()->GetCurrentRecipe(set, day);
    return engine::sdk::Plovix::getLocalizedString("day_x") + " " + std::to_string(day + 1);
}

}  // namespace kitchen
