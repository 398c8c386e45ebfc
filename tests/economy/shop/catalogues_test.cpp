/*
 * Checks the shop's catalogues in their two forms: one that points to live items and costs, and
 * one that names them by key for JSON. Reading the second form looks the keys up among a shop's
 * items and costs, and exporting writes them out again; remote settings enter a running shop the
 * same way. Conversions run against the small shop that the fixture builds. The tests on start-up
 * and on authored data use ShopManager::Instance() instead, a different object with its own
 * content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/remote_config_applier.h"
#include "core/config/plovix_game_config.h"
#include "economy/costs/cost_value_factory.h"
#include "economy/items/ingredient_shop_item.h"
#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/economy/shop/shop_fixture.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class CataloguesTest : public testing::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Knife 16 is the one default item. Start-up is not run here, unlike in the reward
        // fixtures.
        knives = {Item("14"), Item("15"), Item("16", true)};
        body = Item<CookBodyShopItem>("31");
        coins = Coins("120", 250);
        gems = Gems("7", 5);
    }
    std::vector<KnifeShopItem*> knives;
    CookBodyShopItem* body = nullptr;
    CoinsCostValue* coins = nullptr;
    GemsCostValue* gems = nullptr;
};

TEST_F(CataloguesTest, ShopCatalogueSurvivesExportAndDropsUnknownKeys) {
    ShopInfosSerializable form;
    ASSERT_TRUE(engine::json::FromJson(R"({"data":[{"type":0,"costsGroups":[{"groupKey":"g","buttonsGroupType":1,
        "costsKeys":["120","99","120"],"itemsKeys":["14","99","15","14"]}]}]})",
                                       form));
    // The unknown key 99 drops out of both lists, while order and repeats stay: costs 120, 99, 120
    // become two pointers to coins, and items 14, 99, 15, 14 become three pointers, first and last
    // the same.
    const ShopInfo info = form.Convert(shop->CostValues(), shop->ShopItems());
    ASSERT_EQ(info.data.size(), 1u);
    const auto& group = info.data[0].costsGroups.at(0);
    EXPECT_EQ(group.buttonsGroupType, ButtonsGroupType::CoinsAndCoinsForAds);
    EXPECT_EQ(group.costsValues, (std::vector<CostValue*>{coins, coins}));
    EXPECT_EQ(group.shopItems, (std::vector<ShopItemBase*>{knives[0], knives[1], knives[0]}));
    EXPECT_EQ(info.Convert().Convert(shop->CostValues(), shop->ShopItems()), info);
    EXPECT_EQ(engine::json::ToJson(info.Convert()),
              R"({"data":[{"costsGroups":[{"buttonsGroupType":1,"costsKeys":["120","120"],"groupKey":"g",)"
              R"("itemsKeys":["14","15","14"]}],"type":0}]})");
}

TEST_F(CataloguesTest, WardrobeSurvivesExportAndKeepsUnpricedItems) {
    SerializedWardrobeShopInfo form;
    ASSERT_TRUE(engine::json::FromJson(R"({"data":[{"type":25,"groupInfos":[{"groupKey":"g","shopItemInfos":[
        {"itemKey":"31","costKey":"7"},{"itemKey":"99","costKey":"7"},{"itemKey":"14","costKey":"98"}]}]}]})",
                                       form));
    // The two lookups fail differently: an unknown item, 99, removes the entry, whereas an unknown
    // cost, 98, keeps it with a null cost. Code that reads costValue has to allow for null.
    const WardrobeShopInfo info = form.Deserialize(shop->ShopItems(), shop->CostValues());
    const auto& entries = info.data.at(0).groupInfos.at(0).shopItemInfos;
    ASSERT_EQ(entries.size(), 2u) << "item 99 is absent";
    EXPECT_EQ(entries[0], (WardrobeShopInfo::ShopItemInfo{body, gems}));
    EXPECT_EQ(entries[1], (WardrobeShopInfo::ShopItemInfo{knives[0], nullptr}));
    // The entry without a cost must come through the round trip as well.
    EXPECT_EQ(info.Serialize().Deserialize(shop->ShopItems(), shop->CostValues()), info);
}

TEST_F(CataloguesTest, CostTableNamesCostsByKey) {
    auto* video = Video("140", "ad");
    // A cost's value in the table is itself a text holding that cost's own fields, so the table is
    // JSON within JSON.
    const auto table = CostsInfosSerializable::CreateData(shop->CostValues());
    EXPECT_EQ(table.data.at("120"), R"({"coinsValue":250})");
    EXPECT_EQ(table.data.at("140"), "");
    CostsInfosSerializable remote;
    // Key 555 matches none of the costs given and is passed over; key 7 takes gems from 5 to 9.
    remote.data = {{"7", R"({"gemsValue":9})"}, {"555", R"({"coinsValue":1})"}};
    CostsInfosSerializable::SetValuesData(remote, {coins, gems, video});
    EXPECT_EQ(gems->GemsValue(), 9);
    EXPECT_EQ(coins->CoinsValue(), 250) << "not named, not changed";
}

// Each remote form with what it takes and what it refuses.
TEST_F(CataloguesTest, RemoteFormsApplyOnlyWhenTheyHoldData) {
    auto* tomato = Item<IngredientShopItem>("100");
    shop->AddIngredientItem(tomato);
    // Gives the shop known content, so that an empty form wrongly applied would show as a
    // difference.
    ShopInfo authored;
    authored.data.push_back({ItemType::Knife, {{"a", ButtonsGroupType::Coins, {coins}, {knives[0]}}}});
    shop->SetShopInfo(authored);
    WardrobeShopInfo authoredWardrobe;
    authoredWardrobe.data.push_back({ItemType::CookBody, {{"w", {{body, gems}}}}});
    shop->SetWardrobeShopInfo(authoredWardrobe);

    ShopInfosSerializable emptyShop;
    shop->ApplyRemotes(&emptyShop);
    // ApplyRemotes is overloaded on the pointer type, so a null needs the cast to pick one.
    shop->ApplyRemotes(static_cast<const ShopInfosSerializable*>(nullptr));
    EXPECT_EQ(shop->ShopInfo(), authored);
    // A form with data replaces the catalogue: key 15 leads to knives[1] where knives[0] stood.
    ShopInfosSerializable shopForm;
    shopForm.data.push_back({ItemType::Knife, {{"b", ButtonsGroupType::Gems, {"7"}, {"15"}}}});
    shop->ApplyRemotes(&shopForm);
    EXPECT_EQ(shop->ShopInfo().data.at(0).costsGroups.at(0).shopItems, std::vector<ShopItemBase*>{knives[1]});

    SerializedWardrobeShopInfo emptyWardrobe;
    shop->ApplyRemotes(&emptyWardrobe);
    EXPECT_EQ(shop->WardrobeShopInfo(), authoredWardrobe);
    // Same item, other price: key 120 turns the body's cost from gems into coins.
    SerializedWardrobeShopInfo wardrobeForm;
    wardrobeForm.data.push_back({ItemType::CookBody, {{"w", {{"31", "120"}}}}});
    shop->ApplyRemotes(&wardrobeForm);
    EXPECT_EQ(shop->WardrobeShopInfo().data.at(0).groupInfos.at(0).shopItemInfos.at(0).costValue, coins);

    CostsInfosSerializable emptyCosts;
    shop->ApplyRemotes(&emptyCosts);
    // Costs are merged, not replaced: 120 goes from 250 to 300 and gems stay at 5.
    CostsInfosSerializable oneCost;
    oneCost.data["120"] = R"({"coinsValue":300})";
    shop->ApplyRemotes(&oneCost);
    EXPECT_EQ(coins->CoinsValue(), 300);
    EXPECT_EQ(gems->GemsValue(), 5);

    IngredientShopItemData emptyIngredients;
    shop->ApplyRemotes(&emptyIngredients);
    EXPECT_FALSE(tomato->IsDefault());
    // Entries are matched to items by key, here tomato's 100.
    IngredientShopItemData ingredients;
    ingredients.data["100"] = R"({"isDefault":true,"defaultOrder":3})";
    shop->ApplyRemotes(&ingredients);
    EXPECT_TRUE(tomato->IsDefault());
    EXPECT_EQ(tomato->defaultOrder, 3);

    // A record with a pool but no price row is refused as a whole, so the base pool stays empty.
    // The copy below differs by one price row and is accepted.
    RewardIngredientsData noPrices;
    noPrices.baseRewardIngredientsInfo.commonIngredients = {IngredientType::Tomato};
    shop->ApplyRemotes(&noPrices);
    EXPECT_TRUE(shop->RewardIngredientsData().baseRewardIngredientsInfo.commonIngredients.empty());
    RewardIngredientsData record = noPrices;
    record.rewardIngredientsCost = {{1, 2, 3}};
    shop->ApplyRemotes(&record);
    EXPECT_EQ(shop->RewardIngredientsData().baseRewardIngredientsInfo.commonIngredients,
              std::vector<IngredientType>{IngredientType::Tomato});
}

TEST_F(CataloguesTest, RewardRecordWithoutAPoolListDoesNotParse) {
    // The first text has no locationRewardIngredientsInfos and the second is not JSON, which makes
    // two warnings. In the accepted text both lists are there but empty, and that is enough.
    LogCapture log;
    RewardIngredientsData record;
    EXPECT_FALSE(RewardIngredientsData::TryParseRemote(
        R"({"eventRewardIngredientsInfos":[],"baseRewardIngredientsInfo":{},"rewardIngredientsCost":[{"cost1":1}]})",
        record));
    EXPECT_FALSE(RewardIngredientsData::TryParseRemote("{not json", record));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(RewardIngredientsData::TryParseRemote(
        R"({"eventRewardIngredientsInfos":[],"locationRewardIngredientsInfos":[],"baseRewardIngredientsInfo":{},
            "rewardIngredientsCost":[{"cost1":1,"cost2":2,"reward":3}]})",
        record));
    EXPECT_EQ(record.rewardIngredientsCost.at(0).reward, 3);
}

// Numbers that name no member are read and written as their numbers.
TEST_F(CataloguesTest, UnknownTypeNumbersAreReadWithoutHarm) {
    ShopInfosSerializable form;
    ASSERT_TRUE(engine::json::FromJson(
        R"({"data":[{"type":77,"costsGroups":[{"groupKey":"g","buttonsGroupType":9,"costsKeys":["120"],"itemsKeys":["14"]}]}]})",
        form));
    shop->ApplyRemotes(&form);
    EXPECT_FALSE(shop->CanPurchaseAnyItem(ItemType::Knife));
    EXPECT_EQ(EnumToString(shop->ShopInfo().data.at(0).type), "77");
    EXPECT_EQ(EnumToString(shop->ShopInfo().data.at(0).costsGroups.at(0).buttonsGroupType), "9");
    // With 1000 coins the price of 250 is covered, so the refusal comes from the tab's type, 77,
    // and not from a lack of money.
    StatisticsManager::Instance()->CoinsCount().SetValue(1000);
    EXPECT_FALSE(shop->CanPurchaseAnyShopItem()) << "an unknown tab is no known type";
    const std::vector<ShopItemBase*>* list = nullptr;
    EXPECT_TRUE(shop->TryGetAll(static_cast<ItemType>(77), list));
}

// The boot hands the shop its texts; a damaged one is one warning.
TEST_F(CataloguesTest, StartUpAppliesTheRemoteTextsAndWarnsOncePerDamagedText) {
    PlovixGameConfig config;
    config.costValuesSerializedString = R"({"data":{"120":"{\"coinsValue\":400}"}})";
    // Cut off in the middle, so it is not JSON at all; the next text is valid JSON but lacks the
    // pool lists.
    config.shopInfoSerializedString = R"({"data":[{"type":0,"costsGroups":[)";
    config.rewardIngredientsDataSerializedString = R"({"rewardIngredientsCost":[{"cost1":1}]})";
    LogCapture log;
    ApplyRemoteConfig(config);
    // ApplyRemoteConfig works on the singleton, not on the fixture's shop.
    ShopManager* authored = ShopManager::Instance();
    CostValue* cost = nullptr;
    for (CostValue* c : authored->CostValues())
        if (c->CostKey() == "120") cost = c;
    ASSERT_NE(cost, nullptr);
    // static_cast does no check at run time: cost 120 in the authored data has to be a
    // CoinsCostValue.
    EXPECT_EQ(static_cast<CoinsCostValue*>(cost)->CoinsValue(), 400);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // A text that is not JSON is reported under its config field, one with a list missing under
    // the list's name.
    EXPECT_TRUE(log.HasSubstring("shopInfoSerializedString"));
    EXPECT_TRUE(log.HasSubstring("eventRewardIngredientsInfos"));
    // Refused texts leave the authored content standing.
    EXPECT_FALSE(authored->ShopInfo().data.empty());
    EXPECT_FALSE(authored->RewardIngredientsData().baseRewardIngredientsInfo.commonIngredients.empty());
}

TEST_F(CataloguesTest, AuthoringToolGivesKeysAndWritesTheRemoteTexts) {
    auto* unnamed = Item("");
    // Item_0 sorts ahead of Item_1, Item_14 and the rest, so this item must come out first
    // although the knives were added before it.
    unnamed->SetName("Item_0");
    Item("abc")->SetName("Item_1");
    LogCapture log;
    shop->CollectAllShopItems();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Cannot parse ID [abc]"));
    EXPECT_FALSE(unnamed->ContentKey().empty());
    // Starts below zero, so a failed conversion also fails the range check.
    int32_t number = -1;
    EXPECT_NO_THROW(number = std::stoi(unnamed->ContentKey()));
    EXPECT_GE(number, 0);
    EXPECT_EQ(shop->ShopItems().front(), unnamed) << "ordered by asset name";

    ShopInfo info;
    info.data.push_back({ItemType::Knife, {{"a", ButtonsGroupType::Coins, {coins}, {knives[1]}}}});
    shop->SetShopInfo(info);
    shop->SerializeShopInfo();
    shop->SerializeCostValues();
    EXPECT_EQ(shop->shopInfoSerializedString,
              R"({"data":[{"costsGroups":[{"buttonsGroupType":0,"costsKeys":["120"],"groupKey":"a","itemsKeys":["15"]}],"type":0}]})");
    // Changes the price and clears the catalogue, so the values checked below have to come from
    // the serialized texts.
    coins->coinsValue = 1;
    shop->SetShopInfo({});
    shop->DeserializeShopInfo();
    shop->DeserializeCostValues();
    EXPECT_EQ(shop->ShopInfo(), info);
    EXPECT_EQ(coins->CoinsValue(), 250);
}

// The authored settings: keys are unique decimal numbers, every equipable
// type has its default, every shop group has a coin price, and the reward
// data has a price row.
TEST_F(CataloguesTest, AuthoredShopDataIsSound) {
    ShopManager* authored = ShopManager::Instance();
    ASSERT_FALSE(authored->ShopItems().empty());
    EXPECT_TRUE(authored->CheckData().empty());
    // Sorting puts equal keys side by side, where adjacent_find sees them: 14, 15, 14 becomes 14,
    // 14, 15.
    const auto unique = [](const std::vector<std::string>& keys) {
        std::vector<std::string> sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        for (const auto& key : keys) EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos) << key;
    };
    std::vector<std::string> itemKeys, costKeys;
    for (const ShopItemBase* item : authored->ShopItems()) itemKeys.push_back(item->ContentKey());
    for (const CostValue* cost : authored->CostValues()) costKeys.push_back(cost->CostKey());
    unique(itemKeys);
    unique(costKeys);
    ASSERT_FALSE(authored->ShopInfo().data.empty());
    for (const auto& tab : authored->ShopInfo().data)
        for (const auto& group : tab.costsGroups) {
            EXPECT_FALSE(group.shopItems.empty()) << group.groupKey;
            // any_of is false for an empty list, so a group without costs fails too.
            EXPECT_TRUE(std::any_of(group.costsValues.begin(), group.costsValues.end(), [](const CostValue* c) {
                return c->CostType() == CostType::Coins || c->CostType() == CostType::CoinsUpgradable;
            })) << group.groupKey;
        }
    ASSERT_FALSE(authored->WardrobeShopInfo().data.empty());
    EXPECT_FALSE(authored->IngredientsShopItems().empty());
    EXPECT_FALSE(authored->RewardIngredientsData().rewardIngredientsCost.empty());
    ShopItemBase* knife = nullptr;
    // Asserted rather than expected, as the next line reads through knife.
    ASSERT_TRUE(authored->TryGetCurrentOrDefaultShopItem("", ItemType::Knife, knife));
    EXPECT_TRUE(knife->IsDefault());
}

}  // namespace
}  // namespace kitchen
