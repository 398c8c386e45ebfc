#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "economy/rewards/reward_ingredients_infos.h"
#include "foundation/persistence/prefs_reactive_property.h"

namespace kitchen {

// The pools of the ingredient customer's offers (per day event, per location
// and a base pool, each common and epic) and the price table. Offers take
// locked ingredients from the event pool first, then the location's, then
// the base pool, and each offered ingredient moves to the back of its pool;
// the rotated pools and the purchase index are stored. The authored pools
// never change: only the stored copies rotate.
class RewardIngredientsData {
public:
    static constexpr std::string_view INGREDIENT_BUY_INDEX_KEY = "ingredient_buy_index";
    static constexpr std::string_view EVENT_POOLS_KEY = "serialized_event_reward_ingredients_infos";
    static constexpr std::string_view LOCATION_POOLS_KEY = "serialized_location_reward_ingredients_infos";
    static constexpr std::string_view BASE_POOL_KEY = "serialized_base_reward_ingredients_info";

    std::vector<EventRewardIngredientsInfo> eventRewardIngredientsInfos;
    std::vector<LocationRewardIngredientsInfo> locationRewardIngredientsInfos;
    BaseRewardIngredientsInfo baseRewardIngredientsInfo;
    std::vector<RewardIngredientsCost> rewardIngredientsCost;

    // A remote record: false, with a warning, for a text that does not
    // parse or lacks one of the three pool members.
    static bool TryParseRemote(std::string_view text, RewardIngredientsData& out);

    // Reads the stored values; the ingredient items are where locked
    // ingredients are looked for (the list must outlive this data).
    void Initialize(const std::vector<IngredientShopItem*>* ingredientItems);
    bool IsInitialized() const { return persistent != nullptr; }
    // Stores the authored pools in their authored order, discarding rotation.
    void Clear();

    // Whether an offer of count locked ingredients can be made.
    bool CheckIngredients(DayEventType eventType, HubType hubType, int count) const;
    // Builds an offer (commons first, then epics; a shortfall of one kind is
    // made up by the other), rotates and stores the pools. True when the
    // offer holds at least one ingredient.
    bool TryGetNextIngredients(DayEventType eventType, HubType hubType, int commonIngredientsCount,
                               int epicIngredientsCount, std::vector<RewardIngredientsCostInfo>& infos);

    // Ingredients collected on the reward screens so far; selects the price row.
    IntPrefsReactiveProperty& IngredientBuyIndex();

    std::vector<EventRewardIngredientsInfo> LoadEventRewardIngredientsInfos() const;
    std::vector<LocationRewardIngredientsInfo> LoadLocationRewardIngredientsInfos() const;
    BaseRewardIngredientsInfo LoadBaseRewardIngredientsInfo() const;
    void SaveEventRewardIngredientsInfos(const std::vector<EventRewardIngredientsInfo>& infos);
    void SaveLocationRewardIngredientsInfos(const std::vector<LocationRewardIngredientsInfo>& infos);
    void SaveBaseRewardIngredientsInfo(const BaseRewardIngredientsInfo& info);

    ENGINE_JSON_RECORD(RewardIngredientsData, eventRewardIngredientsInfos, locationRewardIngredientsInfos,
                       baseRewardIngredientsInfo, rewardIngredientsCost)

private:
    struct Persistent {
        IntPrefsReactiveProperty ingredientBuyIndex{std::string(INGREDIENT_BUY_INDEX_KEY), 0};
        StringPrefsReactiveProperty eventPools{std::string(EVENT_POOLS_KEY), ""};
        StringPrefsReactiveProperty locationPools{std::string(LOCATION_POOLS_KEY), ""};
        StringPrefsReactiveProperty basePool{std::string(BASE_POOL_KEY), ""};
    };

    std::vector<IngredientShopItem*> LockedItems() const;

    std::shared_ptr<Persistent> persistent;
    const std::vector<IngredientShopItem*>* ingredientItems = nullptr;
};

}  // namespace kitchen
