#pragma once

#include <memory>
#include <string>

#include "economy/items/knife_shop_item.h"
#include "economy/statistics/statistics_manager.h"
#include "tests/economy/shop/shop_fixture.h"

namespace kitchen::testing {

// A shop of three locked knives A, B, C (keys "1" to "3") with a coins
// price of 10 (key "10") and plenty of coins.
class RewardScheduleTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        a = Item("1");
        b = Item("2");
        c = Item("3");
        price = Coins("10", 10);
        shop->OnInstanceCreated();
        SetCoins(1000);
    }
    static std::string Equipped(ItemType type) {
        std::string key;
        StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(type, key);
        return key;
    }
    static void OpenAll(std::initializer_list<ShopItemBase*> items) {
        for (ShopItemBase* item : items) item->Open(OpenItemMethodType::Free, nullptr);
    }

    KnifeShopItem* a = nullptr;
    KnifeShopItem* b = nullptr;
    KnifeShopItem* c = nullptr;
    CoinsCostValue* price = nullptr;
};

}  // namespace kitchen::testing
