/*
 * Checks what opening a shop item does and that the items authored in settings/ShopManager.json
 * build. ContentItemsTest keeps the items a test makes alive and records what
 * ContentItemBase::OnOpened sends; depending on the type, opening also stores a flag, tracks an
 * event, sends coins or gems flying, or updates the ingredient records. The tracked event needs a
 * catalogue, which a test sets through ShopItemCatalog::Set and TearDown clears. AuthoredItemsTest
 * extends that fixture and builds its items from the settings before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/recipes/last_ingredients.h"
#include "core/recipes/serialized_ingredients_queue.h"
#include "economy/items/cook_shop_items.h"
#include "economy/items/currency_shop_items.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/kitchen_shop_item.h"
#include "economy/items/knife_shop_item.h"
#include "economy/items/shop_item_catalog.h"
#include "economy/items/shop_item_factory.h"
#include "economy/items/tableware_shop_items.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/scriptable_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "tests/support/economy_doubles.h"
#include "tests/support/out_of_range_numbers.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::PlayerPrefs;

// The game's items by type, over a list the test fills.
class CatalogDouble : public engine::ScriptableObject, public IShopItemCatalog {
public:
    // Both filters must match, and out is emptied first, so a false result goes with an empty list
    // and nothing remains from an earlier query.
    bool TryGetAll(ItemType type, bool opened, std::vector<ShopItemBase*>& out) const override {
        out.clear();
        for (ShopItemBase* item : items)
            if (item->CurrentItemType() == type && item->IsOpen() == opened) out.push_back(item);
        return !out.empty();
    }
    std::vector<ShopItemBase*> items;
};

class ContentItemsTest : public testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        opened =
            ContentItemBase::OnOpened.Add([this](ContentItemBase* item) { openedItems.push_back(item); });
    }
    void TearDown() override {
        // The event and the catalogue are static and outlast the test: a listener left behind
        // would call into a destroyed fixture, and a catalogue left set would belong to a finished
        // test.
        ContentItemBase::OnOpened.Remove(opened);
        ShopItemCatalog::Set(nullptr);
        EconomyTest::TearDown();
    }

    // The test works with the raw pointer while owned keeps the item until the fixture is
    // destroyed. The name follows the key: key 16 gives item_16, the text expected in the tracked
    // event.
    template <class T>
    T* Make(const char* key, bool isDefault = false) {
        auto item = std::make_unique<T>();
        item->contentKey = key;
        item->isDefault = isDefault;
        item->shopItemName = std::string("item_") + key;
        T* raw = item.get();
        owned.push_back(std::move(item));
        return raw;
    }
    StatisticsManager* Stats() { return StatisticsManager::Instance(); }

    std::vector<std::unique_ptr<ShopItemBase>> owned;
    std::vector<ContentItemBase*> openedItems;
    engine::ListenerId opened;
};

// A default item with no stored flag already counts as open, so Open writes no flag and sends no
// event.
TEST_F(ContentItemsTest, DefaultItemReadsOpenWithoutAStoredFlagAndOpeningDoesNothing) {
    auto* knife = Make<KnifeShopItem>("14", true);
    EXPECT_TRUE(knife->IsOpen());
    knife->Open(OpenItemMethodType::Free, nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("14_is_open"));
    EXPECT_TRUE(openedItems.empty());
}

TEST_F(ContentItemsTest, ItemOpensOnceStoringItsFlagWithoutFlushing) {
    auto* kitchen = Make<KitchenShopItem>("41");
    EXPECT_FALSE(kitchen->IsOpen());
    const int flushes = prefs->FlushCount();
    kitchen->Open(OpenItemMethodType::SoftMoney, nullptr);
    // The second call finds the item open and does nothing, so one event arrives. The flag is
    // stored under the key plus _is_open, and Open does not flush it.
    kitchen->Open(OpenItemMethodType::SoftMoney, nullptr);
    EXPECT_TRUE(kitchen->IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("41_is_open", -1), 1);
    EXPECT_EQ(prefs->FlushCount(), flushes);
    ASSERT_EQ(openedItems.size(), 1u);
    EXPECT_EQ(openedItems[0], kitchen);
}

// isDefault decides while no flag is stored; a stored 0 closes even a default item.
TEST_F(ContentItemsTest, StoredFlagDecidesOverTheDefault) {
    auto* knife = Make<KnifeShopItem>("14", true);
    PlayerPrefs::SetInt("14_is_open", 0);
    EXPECT_FALSE(knife->IsOpen());
}

// Opening reports how many items of the type are open, the new one included,
// less one.
TEST_F(ContentItemsTest, OpeningReportsTheItemWithTheOpenCountOfItsType) {
    auto* catalog = new CatalogDouble();
    std::unique_ptr<CatalogDouble> catalogOwner(catalog);
    auto* chef = Make<KnifeShopItem>("14", true);
    auto* santoku = Make<KnifeShopItem>("15");
    auto* cleaver = Make<KnifeShopItem>("16");
    auto* kitchen = Make<KitchenShopItem>("41");
    santoku->Open(OpenItemMethodType::Free, nullptr);
    catalog->items = {chef, santoku, cleaver, kitchen};
    ShopItemCatalog::Set(catalog);

    LogCapture log;
    // Chef, santoku and cleaver are open by the time of the report, so eventParam1 is 3 − 1 = 2;
    // eventParam2 is the number of SoftMoney, also 2. The kitchen below tells the two apart: 1 − 1
    // = 0 for the count and 1 for RewardedVideo.
    cleaver->Open(OpenItemMethodType::SoftMoney, nullptr);
    EXPECT_TRUE(
        log.Has("-----[Plovix]: TrackEvent  eventName:item eventParam1:2 eventParam2:2 eventParam3:item_16 "
                "eventParam4:Knife"));
    kitchen->Open(OpenItemMethodType::RewardedVideo, nullptr);
    EXPECT_TRUE(
        log.Has("-----[Plovix]: TrackEvent  eventName:item eventParam1:0 eventParam2:1 eventParam3:item_41 "
                "eventParam4:Kitchen"));
}

TEST_F(ContentItemsTest, NoReportWithoutACatalogueOrForCurrencyPacks) {
    auto* catalog = new CatalogDouble();
    std::unique_ptr<CatalogDouble> catalogOwner(catalog);
    auto* coins = Make<CoinsShopItem>("60");
    auto* gems = Make<GemsShopItem>("62");
    auto* knife = Make<KnifeShopItem>("15");
    catalog->items = {coins, gems};
    LogCapture log;
    // The knife is a reported type but no catalogue is set yet; the packs then open with a
    // catalogue that lists them and still send no report. All three openings reach OnOpened.
    knife->Open(OpenItemMethodType::Free, nullptr);
    ShopItemCatalog::Set(catalog);
    coins->Open(OpenItemMethodType::Free, nullptr);
    gems->Open(OpenItemMethodType::Free, nullptr);
    EXPECT_FALSE(log.HasSubstring("eventName:item"));
    EXPECT_EQ(openedItems.size(), 3u);
}

TEST_F(ContentItemsTest, CoinPackFliesFromTheTransformAndAddsOnLanding) {
    UseCollectEffects();
    auto* coins = Make<CoinsShopItem>("60");
    coins->consumable = true;
    coins->coinsCount = 100;
    auto* start = engine::GameObject::Create("RewardButton")->GetTransform();
    start->SetPosition({7.0f, 8.0f, 0.0f});
    Stats()->CoinsCount() = 30;

    LogCapture log;
    coins->Open(OpenItemMethodType::Free, start);
    ASSERT_EQ(coinsEffect->flights.size(), 1u);
    EXPECT_EQ(coinsEffect->flights[0].count, 100);
    EXPECT_EQ(coinsEffect->flights[0].value, 100);
    EXPECT_EQ(coinsEffect->flights[0].from, engine::Vector3(7.0f, 8.0f, 0.0f));
    EXPECT_EQ(Stats()->CoinsCount().Value(), 30);
    // Coins spent while the pack flies stay spent.
    Stats()->CoinsCount() = 10;
    // Landing adds to the balance of that moment: 10 + 100 = 110. A total fixed at opening would
    // give 30 + 100 = 130 and hand back the spent coins.
    coinsEffect->LandAll();
    EXPECT_EQ(Stats()->CoinsCount().Value(), 110);
    EXPECT_FALSE(log.HasSubstring("TrackSoft"));
    // A consumable stores no open flag, so it can be opened again.
    EXPECT_FALSE(PlayerPrefs::HasKey("60_is_open"));
}

TEST_F(ContentItemsTest, ConsumablePackCreditsEveryOpening) {
    UseCollectEffects();
    auto* coins = Make<CoinsShopItem>("61");
    coins->consumable = true;
    coins->coinsCount = 500;
    Stats()->CoinsCount() = 5;
    // Without a start transform the flight leaves from the effect's own position. Both openings
    // credit the pack: 5 + 500 + 500 = 1005.
    coins->Open(OpenItemMethodType::Free, nullptr);
    coins->Open(OpenItemMethodType::Free, nullptr);
    ASSERT_EQ(coinsEffect->flights.size(), 2u);
    EXPECT_EQ(coinsEffect->flights[1].from, coinsEffect->ownPosition);
    coinsEffect->LandAll();
    EXPECT_EQ(Stats()->CoinsCount().Value(), 1005);
    EXPECT_EQ(openedItems.size(), 2u);
}

TEST_F(ContentItemsTest, EmptyCoinPackEndsAtOnce) {
    UseCollectEffects();
    auto* coins = Make<CoinsShopItem>("63");
    // coinsCount is left unset; with nothing to credit no flight starts, and the balance does not
    // wait for a landing.
    coins->consumable = true;
    Stats()->CoinsCount() = 42;
    coins->Open(OpenItemMethodType::Free, nullptr);
    EXPECT_TRUE(coinsEffect->flights.empty());
    EXPECT_EQ(Stats()->CoinsCount().Value(), 42);
}

TEST_F(ContentItemsTest, GemPackFliesToTheGemsCounter) {
    UseCollectEffects();
    auto* gems = Make<GemsShopItem>("62");
    // This pack is not consumable, so it stays open afterwards. Gems added during the flight are
    // kept: 3 + 2 + 10 = 15, where a total fixed at opening would give 13.
    gems->gemsCount = 10;
    Stats()->GemsCount() = 3;
    gems->Open(OpenItemMethodType::Free, nullptr);
    EXPECT_TRUE(coinsEffect->flights.empty());
    ASSERT_EQ(gemsEffect->flights.size(), 1u);
    Stats()->AddGems(2, "day_result_screen");
    gemsEffect->LandAll();
    EXPECT_EQ(Stats()->GemsCount().Value(), 15);
    EXPECT_TRUE(gems->IsOpen());
}

TEST_F(ContentItemsTest, IngredientJoinsTheStoredFridgeQueueAndTheRecentOnes) {
    SerializedIngredientsQueue queue;
    for (int i = 0; i < 5; ++i) queue.queue.push_back({IngredientType::Tomato, i});
    SerializedIngredientsQueue::Serialize(queue);
    auto* mushroom = Make<IngredientShopItem>("107");
    mushroom->ingredientType = IngredientType::Mushroom;
    const int flushes = prefs->FlushCount();

    mushroom->Open(OpenItemMethodType::Free, nullptr);
    SerializedIngredientsQueue stored;
    ASSERT_TRUE(SerializedIngredientsQueue::TryDeserialize(stored));
    ASSERT_EQ(stored.queue.size(), 6u);
    // The stored entries are numbered 0 to 4, so the new one goes to the end with the next number,
    // 5.
    EXPECT_EQ(stored.queue[5], (SerializedIngredient{IngredientType::Mushroom, 5}));
    EXPECT_EQ(LastIngredients::GetIngredients(), std::vector<IngredientType>{IngredientType::Mushroom});
    // Opening an ingredient flushes twice, unlike the kitchen above, whose flag is stored without
    // a flush.
    EXPECT_EQ(prefs->FlushCount(), flushes + 2);
}

// Opening must not create a queue where none was stored: it would hold this one ingredient and
// read as the whole fridge.
TEST_F(ContentItemsTest, IngredientWithoutAStoredQueueOnlyJoinsTheRecentOnes) {
    auto* steak = Make<IngredientShopItem>("108");
    steak->ingredientType = IngredientType::Steak;
    steak->Open(OpenItemMethodType::Free, nullptr);
    SerializedIngredientsQueue stored;
    EXPECT_FALSE(SerializedIngredientsQueue::TryDeserialize(stored));
    EXPECT_FALSE(PlayerPrefs::HasKey(SerializedIngredientsQueue::KEY));
    EXPECT_EQ(LastIngredients::GetIngredients(), std::vector<IngredientType>{IngredientType::Steak});
}

TEST_F(ContentItemsTest, RecentIngredientsAppendWithRepeatsAndClearFlushing) {
    LastIngredients::AddIngredient(IngredientType::Salad);
    LastIngredients::AddIngredient(IngredientType::Asparagus);
    LastIngredients::AddIngredient(IngredientType::Salad);
    // The list holds enum numbers in the order of adding and keeps repeats, so Salad, 12, appears
    // twice.
    EXPECT_EQ(PlayerPrefs::GetString(LastIngredients::LAST_INGREDIENTS_KEY),
              R"({"lastIngredients":[12,40,12]})");
    const int flushes = prefs->FlushCount();
    LastIngredients::Clear();
    EXPECT_EQ(prefs->FlushCount(), flushes + 1);
    // Clearing stores an empty list and keeps the key, and the next AddIngredient starts from
    // nothing.
    EXPECT_TRUE(PlayerPrefs::HasKey(LastIngredients::LAST_INGREDIENTS_KEY));
    EXPECT_TRUE(LastIngredients::GetIngredients().empty());
    LastIngredients::AddIngredient(IngredientType::Egg);
    EXPECT_EQ(LastIngredients::GetIngredients(), std::vector<IngredientType>{IngredientType::Egg});
}

TEST_F(ContentItemsTest, UnreadableRecentIngredientsAreLeftAlone) {
    for (const char* stored : {"{\"lastIngredients\":[12", "{\"other\":1}", "{\"lastIngredients\":5}"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(LastIngredients::LAST_INGREDIENTS_KEY, stored);
        LogCapture log;
        // AddIngredient gives up on a text that breaks off, lacks the field or holds no list
        // there: Kiwi is dropped and the stored string stays as found. Adding and reading together
        // give one warning.
        LastIngredients::AddIngredient(IngredientType::Kiwi);
        EXPECT_EQ(PlayerPrefs::GetString(LastIngredients::LAST_INGREDIENTS_KEY), stored);
        EXPECT_TRUE(LastIngredients::GetIngredients().empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

TEST_F(ContentItemsTest, StoredRecentIngredientsOutOfTheEnumsRangeReadAsNone) {
    for (const auto& number : testing::kOutOfRangeInts) {
        SCOPED_TRACE(number.text);
        // The 12 is a good entry, yet one number out of range empties the whole result; the list
        // is not read in part.
        PlayerPrefs::SetString(LastIngredients::LAST_INGREDIENTS_KEY,
                               std::string(R"({"lastIngredients":[12,)") + number.text + "]}");
        LogCapture log;
        EXPECT_TRUE(LastIngredients::GetIngredients().empty());
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, testing::IntRefused("lastIngredients", number.logged)));
        EXPECT_EQ(log.Count(), 1);
    }
}

TEST_F(ContentItemsTest, DataFormsWriteWhatDiffersFromTheDefaults) {
    auto* tomato = Make<IngredientShopItem>("100", true);
    tomato->defaultOrder = 3;
    auto* steak = Make<IngredientShopItem>("108");
    auto* coins = Make<CoinsShopItem>("60");
    coins->coinsCount = 250;
    auto* gems = Make<GemsShopItem>("62");
    gems->gemsCount = 12;
    EXPECT_EQ(tomato->Serialize(), R"({"defaultOrder":3,"isDefault":true})");
    // An ingredient with nothing to tell still writes an object, while a knife writes an empty
    // text.
    EXPECT_EQ(steak->Serialize(), "{}");
    EXPECT_EQ(coins->Serialize(), R"({"coinsCount":250})");
    EXPECT_EQ(gems->Serialize(), R"({"gemsCount":12})");
    EXPECT_EQ(Make<KnifeShopItem>("14")->Serialize(), "");

    coins->Deserialize(R"({"gemsCount":5})");
    EXPECT_EQ(coins->coinsCount, 0);
    // The capture starts after the readable text that reset coinsCount to 0. The two warnings
    // belong to the broken text and to the array in place of an object, and both leave the fields
    // as they were.
    LogCapture log;
    gems->Deserialize("{\"gemsCount\":");
    EXPECT_EQ(gems->gemsCount, 12);
    tomato->Deserialize("[true]");
    EXPECT_TRUE(tomato->isDefault);
    EXPECT_EQ(tomato->defaultOrder, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(ContentItemsTest, RemoteIngredientMapLeavingItemsOutMakesThemPlainItems) {
    auto* tomato = Make<IngredientShopItem>("100", true);
    tomato->defaultOrder = 0;
    auto* salad = Make<IngredientShopItem>("101", true);
    salad->defaultOrder = 1;
    auto* steak = Make<IngredientShopItem>("108");
    const std::vector<IngredientShopItem*> items = {tomato, salad, steak};

    // Export leaves out an item whose form is an empty object, so steak is missing, and tomato's
    // order 0 is not written either. Each value is a JSON text inside a string, hence the escaped
    // quotes.
    IngredientShopItemData exported;
    exported.Serialize(items);
    EXPECT_EQ(engine::json::ToJson(exported),
              R"({"data":{"100":"{\"isDefault\":true}","101":"{\"defaultOrder\":1,\"isDefault\":true}"}})");

    IngredientShopItemData remote;
    ASSERT_TRUE(
        engine::json::FromJson(R"({"data":{"108":"{\"isDefault\":true,\"defaultOrder\":4}"}})", remote));
    // An item missing from the map goes back to the defaults and does not keep its old fields.
    // Export relies on this: exported has no entry for steak, yet applying it below makes steak a
    // plain item again.
    remote.Deserialize(items);
    EXPECT_FALSE(tomato->isDefault);
    EXPECT_FALSE(salad->isDefault);
    EXPECT_EQ(salad->defaultOrder, 0);
    EXPECT_TRUE(steak->isDefault);
    EXPECT_EQ(steak->defaultOrder, 4);

    exported.Deserialize(items);
    EXPECT_TRUE(tomato->isDefault);
    EXPECT_EQ(salad->defaultOrder, 1);
    EXPECT_FALSE(steak->isDefault);
}

class AuthoredItemsTest : public ContentItemsTest {
protected:
    void SetUp() override {
        ContentItemsTest::SetUp();
        std::string text;
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests need
        // not check that the file was read.
        ASSERT_TRUE(engine::Assets::ReadText("settings/ShopManager.json", text));
        ASSERT_TRUE(engine::json::Parse(text, data));
        items = CreateShopItems(data["shopItems"]);
    }
    // Null means either that no item has the key or that the item with it is of another type, so
    // callers assert before use.
    template <class T>
    T* Find(const std::string& key) {
        for (auto& item : items)
            if (item->ContentKey() == key) return dynamic_cast<T*>(item.get());
        return nullptr;
    }
    engine::json::Value data;
    std::vector<std::unique_ptr<ShopItemBase>> items;
};

TEST_F(AuthoredItemsTest, EveryItemBuildsWithAUniqueKeyAndTypesHaveADefault) {
    // A bad entry is skipped when the items are built, so a lower count here points to one in the
    // settings.
    ASSERT_EQ(items.size(), data["shopItems"].size());
    std::set<std::string> keys;
    std::set<ItemType> withDefault;
    for (const auto& item : items) {
        EXPECT_TRUE(keys.insert(item->ContentKey()).second) << item->ContentKey();
        // The key must be a plain decimal number: 014 would be read as 14 and written back as 14,
        // which differs.
        EXPECT_EQ(std::to_string(std::stoi(item->ContentKey())), item->ContentKey());
        EXPECT_FALSE(item->ShopItemName().empty());
        if (item->IsDefault()) withDefault.insert(item->CurrentItemType());
    }
    // Each of these types must have at least one default item; types outside the list, such as
    // Coins or Plate, may go without.
    for (ItemType type : {ItemType::Knife, ItemType::TablewarePack, ItemType::Kitchen, ItemType::Ingredient,
                          ItemType::CookBody, ItemType::CookExtra, ItemType::CookHead})
        EXPECT_TRUE(withDefault.count(type)) << EnumToString(type);
}

TEST_F(AuthoredItemsTest, DefaultIngredientsHaveDistinctOrders) {
    std::set<int> orders;
    int defaults = 0;
    for (const auto& item : items)
        if (auto* ingredient = dynamic_cast<IngredientShopItem*>(item.get());
            ingredient && ingredient->IsDefault()) {
            ++defaults;
            EXPECT_TRUE(orders.insert(ingredient->defaultOrder).second);
            EXPECT_NE(ingredient->ingredientType, IngredientType::None);
        }
    EXPECT_GE(defaults, 3);
    // Distinct orders with lowest 0 and highest defaults − 1 leave no gap: three defaults must
    // have 0, 1 and 2, while 0, 1 and 3 would fail on the last check.
    EXPECT_EQ(*orders.begin(), 0);
    EXPECT_EQ(*orders.rbegin(), defaults - 1);
}

TEST_F(AuthoredItemsTest, FieldsAndPackPartsAreRead) {
    auto* knife = Find<KnifeShopItem>("14");
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->asset.path, "knives/knife_chef");
    EXPECT_EQ(knife->handAsset.path, "hands/hand_chef");
    // The pack hands out its parts as items, so the plate can be asked for its own key, 21.
    auto* pack = Find<TablewarePackShopItem>("20");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->PlateShopItem(), nullptr);
    EXPECT_EQ(pack->PlateShopItem()->ContentKey(), "21");
    EXPECT_NE(pack->TrayShopItem(), nullptr);
    EXPECT_NE(pack->BowlShopItem(), nullptr);
    auto* kitchen = Find<KitchenShopItem>("41");
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->customerTableAsset.path, "tables/bistro_customer_table");
    auto* head = Find<CookHeadShopItem>("91");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->HideHead());
    ASSERT_EQ(head->PartInfos().size(), 1u);
    EXPECT_EQ(head->PartInfos()[0].material, "materials/cook/pumpkin");
    auto* coins = Find<CoinsShopItem>("61");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->IsConsumable());
    EXPECT_EQ(coins->coinsCount, 500);
}

TEST_F(AuthoredItemsTest, TemplatesComeFromTheirLinks) {
    // The paths must equal the asset and handAsset links of knife 14 in the settings. Empty
    // builders are enough, as the test compares pointers alone.
    engine::Assets::RegisterTemplate("knives/knife_chef", [](engine::GameObject&) {});
    engine::Assets::RegisterTemplate("hands/hand_chef", [](engine::GameObject&) {});
    auto* knife = Find<KnifeShopItem>("14");
    ASSERT_NE(knife, nullptr);
    engine::GameObject* knifeTemplate = knife->LoadTemplate();
    ASSERT_NE(knifeTemplate, nullptr);
    // A second load returns the same object, so the template is shared between callers.
    EXPECT_EQ(knife->LoadTemplate(), knifeTemplate);
    EXPECT_NE(knife->HandTemplate(), nullptr);
    auto* plain = Make<KnifeShopItem>("99");
    EXPECT_EQ(plain->LoadTemplate(), nullptr);
    EXPECT_EQ(plain->HandTemplate(), nullptr);
    EXPECT_EQ(plain->PreviewTemplate(), nullptr);
    bool called = false;
    // Without a link the callback still runs, with null and before LoadTemplateAsync returns,
    // which is why called can be checked straight after.
    plain->LoadTemplateAsync([&](engine::GameObject* t) {
        called = true;
        EXPECT_EQ(t, nullptr);
    });
    EXPECT_TRUE(called);
}

TEST_F(AuthoredItemsTest, BadEntriesAreSkippedWithAWarning) {
    LogCapture log;
    engine::json::Value list;
    ASSERT_TRUE(engine::json::Parse(
        R"([{"kind":"SpoonShopItem","contentKey":"1"},{"kind":"CoinsShopItem","contentKey":"2","coinsCount":"many"},)"
        R"(5,{"kind":"GemsShopItem","contentKey":"3","gemsCount":2}])",
        list));
    // An unknown kind, a field of the wrong type and an entry that is not an object are each
    // skipped with a warning, and reading goes on to the gem pack. The list closes up, so a
    // position in the result need not match the one in the settings.
    const auto built = CreateShopItems(list);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->ContentKey(), "3");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

}  // namespace
}  // namespace kitchen
