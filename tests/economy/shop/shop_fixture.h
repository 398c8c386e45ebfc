/*
 * Gives shop tests an empty shop of their own and short helpers to stock it. A test adds items and
 * costs, calls OnInstanceCreated if it needs a started shop, and sets the player's money. The shop
 * takes ownership of what is added, and the helpers return plain pointers to use until TearDown
 * drops the shop. Money is kept in the StatisticsManager singleton, outside the shop.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/items/cook_shop_items.h"
#include "economy/items/knife_shop_item.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "tests/support/economy_doubles.h"

namespace kitchen::testing {

// A shop manager over items and prices the test makes, started as the
// singleton's first load starts it.
class TestShopManager : public ShopManager {
public:
    using ShopManager::OnInstanceCreated;
};

class ShopTest : public EconomyTest {
protected:
    // A fixture that overrides this has to call it before adding anything, since the helpers work
    // on shop, which is null until then.
    void SetUp() override {
        EconomyTest::SetUp();
        shop = std::make_unique<TestShopManager>();
    }
    void TearDown() override {
        // Drops the shop while the economy base is still set up.
        shop.reset();
        EconomyTest::TearDown();
    }

    template <class T = KnifeShopItem>
    T* Item(std::string key, bool isDefault = false) {
        // One key feeds three fields: "14" also gives the names item_14 and Item_14. The second is
        // the asset name, by which CollectAllShopItems orders the items.
        auto item = std::make_unique<T>();
        item->contentKey = key;
        item->isDefault = isDefault;
        item->shopItemName = "item_" + key;
        item->SetName("Item_" + key);
        return static_cast<T*>(shop->AddShopItem(std::move(item)));
    }
    CoinsCostValue* Coins(std::string key, int value) {
        auto cost = std::make_unique<CoinsCostValue>();
        cost->costKey = std::move(key);
        cost->coinsValue = value;
        return static_cast<CoinsCostValue*>(shop->AddCostValue(std::move(cost)));
    }
    GemsCostValue* Gems(std::string key, int value) {
        auto cost = std::make_unique<GemsCostValue>();
        cost->costKey = std::move(key);
        cost->gemsValue = value;
        return static_cast<GemsCostValue*>(shop->AddCostValue(std::move(cost)));
    }
    RewardedVideoCostValue* Video(std::string key, std::string place) {
        auto cost = std::make_unique<RewardedVideoCostValue>();
        cost->costKey = std::move(key);
        cost->adRewardedPlace = std::move(place);
        return static_cast<RewardedVideoCostValue*>(shop->AddCostValue(std::move(cost)));
    }
    template <class T>
    T* Upgradable(std::string key, int startCost) {
        auto cost = std::make_unique<T>();
        cost->costKey = std::move(key);
        // Start and final cost are equal, so an argument of 100 gives a price range of 100 to 100.
        cost->startCost = startCost;
        cost->finalCost = startCost;
        cost->roundValue = 1;
        return static_cast<T*>(shop->AddCostValue(std::move(cost)));
    }

    static void SetCoins(int value) { StatisticsManager::Instance()->CoinsCount().SetValue(value); }
    static void SetGems(int value) { StatisticsManager::Instance()->GemsCount().SetValue(value); }
    static int CoinsNow() { return StatisticsManager::Instance()->CoinsCount().Value(); }
    static int GemsNow() { return StatisticsManager::Instance()->GemsCount().Value(); }

    std::unique_ptr<TestShopManager> shop;
};

}  // namespace kitchen::testing
