#pragma once

#include <vector>

#include "economy/rewards/reward_ingredients_data.h"
#include "tests/screens/rewards/reward_screen_fixture.h"

namespace kitchen::testing {

// The booted game with an offer of three locked ingredients (two commons,
// then the epic one) priced 100 and 200, and a coin alternative of 60.
class IngredientOffersTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        locked.clear();
        for (IngredientShopItem* item : ShopManager::Instance()->IngredientsShopItems())
            if (!item->IsOpen() && locked.size() < 3) locked.push_back(item);
        ASSERT_EQ(locked.size(), 3u);
        RewardIngredientsData& data = ShopManager::Instance()->RewardIngredientsData();
        data.eventRewardIngredientsInfos.clear();
        data.locationRewardIngredientsInfos.clear();
        data.baseRewardIngredientsInfo.commonIngredients = {locked[0]->ingredientType, locked[1]->ingredientType};
        data.baseRewardIngredientsInfo.epicIngredients = {locked[2]->ingredientType};
        data.rewardIngredientsCost = {{100, 200, 60}};
        data.Clear();
        data.IngredientBuyIndex() = 0;
    }
    static int BuyIndex() { return ShopManager::Instance()->RewardIngredientsData().IngredientBuyIndex().Value(); }

    std::vector<IngredientShopItem*> locked;
};

}  // namespace kitchen::testing
