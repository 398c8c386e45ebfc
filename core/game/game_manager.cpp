/*
 * Starts the customer flow of the scene and steps the level number up or down. The number is kept
 * by the statistics manager and the customers by the restaurant, so this class only changes the
 * one and then calls the other. At the start it also fills the fridge queue when no stored queue
 * can be read.
 */
#include "core/game/game_manager.h"

#include <algorithm>
#include <vector>

#include "core/recipes/serialized_ingredients_queue.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/shop_item_catalog.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

// The default ingredient items of the shop, open ones first, each in
// catalogue order.
std::vector<IngredientShopItem*> DefaultIngredientItems() {
    std::vector<IngredientShopItem*> result;
    if (!ShopItemCatalog::Current()) {
        engine::Log::Warning("GameManager: no shop catalogue; the fridge queue cannot be seeded");
        return result;
    }
    for (IngredientShopItem* item : CatalogueIngredientItems())
        if (item->IsDefault()) result.push_back(item);
    return result;
}

}  // namespace

void GameManager::Awake() {
    SceneSingleton<GameManager>::Awake();
    // coeff is static, so the value outlives this object and stays until it is set again.
    coeff = cutCoeff;
}

void GameManager::Start() { StartGameFlow(); }

void GameManager::StartGameFlow() {
    // The first recipe, and its fridge, are generated before the queue is seeded.
    ShowNewCustomer();

    SerializedIngredientsQueue stored;
    // A queue that was read is left as it is; seeding again would replace its contents with the
    // defaults at every start.
    if (SerializedIngredientsQueue::TryDeserialize(stored)) return;

    std::vector<IngredientShopItem*> defaults = DefaultIngredientItems();
    // A stable sort keeps items of equal defaultOrder in their earlier order, open ones before
    // locked ones.
    std::stable_sort(defaults.begin(), defaults.end(), [](const IngredientShopItem* a, const IngredientShopItem* b) {
        return a->defaultOrder < b->defaultOrder;
    });
    SerializedIngredientsQueue queue;
    for (const IngredientShopItem* item : defaults)
        queue.queue.push_back({item->ingredientType, static_cast<int>(queue.queue.size())});
    SerializedIngredientsQueue::Serialize(queue);
}

void GameManager::CreateNextLevel() {
    auto& level = StatisticsManager::Instance()->CurrentLevelNumber();
    // The number must change first, because the restaurant picks the customer for the current
    // level number.
    level = level.Value() + 1;
    ShowNewCustomer();
}

void GameManager::CreatePrevLevel() {
    auto& level = StatisticsManager::Instance()->CurrentLevelNumber();
    // Level numbers start at 0: there is nothing before the first level.
    if (level.Value() <= 0) {
        engine::Log::Warning("GameManager: already at the first level");
        return;
    }
    level = level.Value() - 1;
    ShowNewCustomer();
}

void GameManager::ShowNewCustomer() {
    if (IRestaurant* current = restaurant.Get()) {
        current->ShowNewCustomer();
        return;
    }
    engine::Log::Error("GameManager has no restaurant to show the next customer");
}

}  // namespace kitchen
