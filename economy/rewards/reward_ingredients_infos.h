#pragma once

#include <vector>

#include "core/recipes/day_event_type.h"
#include "core/recipes/ingredient_type.h"
#include "economy/items/ingredient_shop_item.h"
#include "engine/util/json.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// One pool of reward ingredients, common and epic, each in offer order.
struct BaseRewardIngredientsInfo {
    std::vector<IngredientType> commonIngredients;
    std::vector<IngredientType> epicIngredients;

    BaseRewardIngredientsInfo GetCopy() const { return *this; }
    ENGINE_JSON_RECORD(BaseRewardIngredientsInfo, commonIngredients, epicIngredients)
};

// The pool of one day event.
struct EventRewardIngredientsInfo : BaseRewardIngredientsInfo {
    DayEventType eventType = DayEventType::None;

    EventRewardIngredientsInfo GetCopy() const { return *this; }
    ENGINE_JSON_RECORD(EventRewardIngredientsInfo, commonIngredients, epicIngredients, eventType)
};

// The pool of one location.
struct LocationRewardIngredientsInfo : BaseRewardIngredientsInfo {
    HubType hubType = HubType::None;

    LocationRewardIngredientsInfo GetCopy() const { return *this; }
    ENGINE_JSON_RECORD(LocationRewardIngredientsInfo, commonIngredients, epicIngredients, hubType)
};

// One row of the price table: the coin prices of the first and second
// offered ingredient, and the coins of the coin alternative.
struct RewardIngredientsCost {
    int cost1 = 0;
    int cost2 = 0;
    int reward = 0;
    ENGINE_JSON_RECORD(RewardIngredientsCost, cost1, cost2, reward)
};

// One offered ingredient with the prices in force.
struct RewardIngredientsCostInfo {
    int cost1 = 0;
    int cost2 = 0;
    int reward = 0;
    IngredientShopItem* shopItem = nullptr;
};

}  // namespace kitchen
