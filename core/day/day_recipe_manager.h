#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/recipes/day_event_type.h"
#include "core/recipes/recipe_result_type.h"
#include "engine/render/sprite.h"
#include "engine/util/math.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

class ShopItemBase;

// A dish the event popup shows.
struct RecipeResultInfo {
    // Localisation key of the dish name.
    std::string name;
    // Sprite path.
    std::string icon;

    std::string LocalizationName() const;
    engine::Sprite* Icon() const;
};

// What one day event looks like and offers. Reward items are named by their
// shop content keys and found in the shop catalogue when asked for.
struct DayEventInfo {
    DayEventType dayEventType = DayEventType::None;
    // Localisation key of the event's name.
    std::string eventName;
    // Sprite paths of the event button and popup icon, and of the location map icon.
    std::string icon;
    std::string locationMapIcon;
    std::vector<RecipeResultInfo> recipeResultInfos;
    // Dish kinds whose customers count as event customers.
    std::vector<RecipeResultType> recipeResultTypes;
    engine::Color headerColor = engine::Color::White;
    engine::Color headerColorBack = engine::Color::White;
    engine::Color progressColor = engine::Color::White;
    engine::Color popupHeaderColor = engine::Color::White;
    engine::Color popupHeaderColorBack = engine::Color::White;
    engine::Color popupHeaderColorLabel = engine::Color::White;
    std::vector<std::string> rewardItems;

    std::string LocalizationName() const;
    engine::Sprite* Icon() const;
    engine::Sprite* LocationMapIcon() const;
    // The reward items found in the shop, in list order.
    std::vector<ShopItemBase*> RewardItems() const;
};

// The day events of the recipe schedule, and the day's reward item that the
// event popup and the day-event result screen offer.
class DayRecipeManager : public ScriptableSingleton<DayRecipeManager> {
public:
    const std::vector<DayEventInfo>& DayEventInfos() const { return dayEventInfos; }
    std::vector<ShopItemBase*> DefaultRewardItems() const;
    std::vector<ShopItemBase*> ConsumableRewardItems() const;

    // The first event record of the type; false and none when there is none.
    bool TryGetDayEvent(DayEventType type, const DayEventInfo*& outInfo) const;
    // A locked item drawn with a seed of the current day: from the event's
    // rewards, else the default rewards, else the consumable ones. The same
    // day with the same open items gives the same item; false when every
    // list is exhausted.
    bool TryGetShopItem(DayEventType type, ShopItemBase*& outShopItemBase) const;

    // Reads the authored records; a malformed member throws, and the loader
    // then keeps no asset.
    void FromJson(const nlohmann::json& data) override;

    // Added to the day index to seed the reward draw.
    int randomSeed = 0;
    std::vector<DayEventInfo> dayEventInfos;
    // Content keys of the fallback rewards, then of the last fallback.
    std::vector<std::string> defaultRewardItems;
    std::vector<std::string> consumableRewardItems;
};

}  // namespace kitchen
