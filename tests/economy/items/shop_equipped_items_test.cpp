/*
 * Exercises the record of equipped shop items, both through the statistics manager's current
 * record and through the static load and save calls. The fixture subscribes to the equip event
 * before each test body and unsubscribes afterwards, so events holds the announcements in the
 * order they came. The checks cover the lookup result, the entry order, the JSON text kept in the
 * preferences, what survives a restart, and what loading does with text it cannot read.
 */
#include "economy/items/shop_equipped_items.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/statistics/statistics_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "tests/support/economy_doubles.h"

namespace kitchen {
namespace {

using engine::PlayerPrefs;
using Entry = ShopEquippedItems::EquippedShopItem;

class ShopEquippedItemsTest : public testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The callback captures this, so the id must be kept for TearDown: left on the static
        // event, the callback would write into a destroyed fixture.
        listener = ShopEquippedItems::OnItemEquipped.Add(
            [this](ItemType type, std::string key) { events.emplace_back(type, std::move(key)); });
    }
    void TearDown() override {
        ShopEquippedItems::OnItemEquipped.Remove(listener);
        EconomyTest::TearDown();
    }
    ShopEquippedItems& Equipped() { return StatisticsManager::Instance()->CurrentShopEquippedItems(); }

    engine::ListenerId listener;
    std::vector<std::pair<ItemType, std::string>> events;
};

TEST_F(ShopEquippedItemsTest, FreshInstallHasNothingEquipped) {
    for (const auto& member : EnumMembers<ItemType>()) {
        // Starts non-empty so that the empty key must come from the call: with nothing equipped
        // the lookup still returns true and overwrites its argument.
        std::string key = "stale";
        EXPECT_TRUE(Equipped().TryGetEquippedItem(member.value, key));
        EXPECT_EQ(key, "");
    }
}

TEST_F(ShopEquippedItemsTest, EquippingReplacesTheKeyOfItsTypeAndAnnouncesEveryTime) {
    Equipped().EquipItem(ItemType::Knife, "14");
    Equipped().EquipItem(ItemType::Knife, "20");
    // Equipping the key already in use is still announced, so three calls leave one entry but
    // three events.
    Equipped().EquipItem(ItemType::Knife, "20");
    ASSERT_EQ(Equipped().EquippedShopItems().size(), 1u);
    std::string key;
    Equipped().TryGetEquippedItem(ItemType::Knife, key);
    EXPECT_EQ(key, "20");
    const std::vector<std::pair<ItemType, std::string>> expected = {
        {ItemType::Knife, "14"}, {ItemType::Knife, "20"}, {ItemType::Knife, "20"}};
    EXPECT_EQ(events, expected);
}

TEST_F(ShopEquippedItemsTest, EntriesKeepTheOrderTheirTypesWereFirstEquipped) {
    Equipped().EquipItem(ItemType::CookHead, "90");
    Equipped().EquipItem(ItemType::Knife, "14");
    // The second head goes into the slot the first one took: 90 becomes 91 ahead of the knife
    // instead of moving behind it.
    Equipped().EquipItem(ItemType::CookHead, "91");
    const std::vector<Entry> expected = {{ItemType::CookHead, "91"}, {ItemType::Knife, "14"}};
    EXPECT_EQ(Equipped().EquippedShopItems(), expected);
    // The whole text is compared, so the member order, the string keys and the numeric types (27
    // for CookHead, 0 for Knife) are all part of the stored format.
    EXPECT_EQ(PlayerPrefs::GetString(ShopEquippedItems::SHOP_EQUIPPED_ITEMS_KEY),
              R"({"equippedShopItems":[{"itemKey":"91","itemType":27},{"itemKey":"14","itemType":0}]})");
}

TEST_F(ShopEquippedItemsTest, EquippedItemsPersistAcrossARestart) {
    const int flushes = prefs->FlushCount();
    Equipped().EquipItem(ItemType::Kitchen, "41");
    Equipped().EquipItem(ItemType::Knife, "15");
    // Equipping changes the preferences without flushing them; the explicit Save below does that
    // before the restart.
    EXPECT_EQ(prefs->FlushCount(), flushes);
    PlayerPrefs::Save();
    Restart();
    const std::vector<Entry> expected = {{ItemType::Kitchen, "41"}, {ItemType::Knife, "15"}};
    EXPECT_EQ(Equipped().EquippedShopItems(), expected);
}

TEST_F(ShopEquippedItemsTest, StoredTextThatDoesNotParseStartsEmptyWithAWarning) {
    // Three kinds of bad text: an object cut off midway, an array where the root object belongs,
    // and a number where the list belongs.
    for (const char* stored :
         {"{\"equippedShopItems\":[{\"itemType\":0,", "[1,2]", "{\"equippedShopItems\":7}"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(ShopEquippedItems::SHOP_EQUIPPED_ITEMS_KEY, stored);
        // Made anew for each text, so the count of one warning belongs to this load alone.
        engine::LogCapture log;
        const ShopEquippedItems record = ShopEquippedItems::LoadData();
        EXPECT_TRUE(record.EquippedShopItems().empty());
        EXPECT_TRUE(log.HasSubstring("Stored equipped items do not parse"));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

TEST_F(ShopEquippedItemsTest, SavingNoRecordWritesNothing) {
    ShopEquippedItems::SaveData(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey(ShopEquippedItems::SHOP_EQUIPPED_ITEMS_KEY));
}

}  // namespace
}  // namespace kitchen
