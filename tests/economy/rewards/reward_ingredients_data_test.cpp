/*
 * Checks how a shop picks the ingredients it offers as rewards, what it charges for them and what
 * it saves in CustomPrefs between offers. The fixture fills a shop with five ingredient items, one
 * Halloween pool and three price rows, then starts it. Tests edit the shop's reward data in place
 * and ask for offers, which come back in the order taken. An offer also rewrites the saved pool
 * order, so calls within a test build on one another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/reward_ingredients_data.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/economy/shop/shop_fixture.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using T = IngredientType;

// In the saved pool texts below, Onion is 4, Tomato 5 and Cheese 9.
constexpr T A = T::Onion, B = T::Tomato, C = T::Cheese, D = T::Salad, E = T::Potato;

class RewardIngredientsTest : public testing::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (T type : {A, B, C, D, E}) {
            // The item key is the type's number as text. The shop owns the item; the plain
            // pointers in items end with the shop.
            auto* item = Item<IngredientShopItem>(std::to_string(static_cast<int>(type)));
            item->ingredientType = type;
            shop->AddIngredientItem(item);
            items.push_back(item);
        }
        data().eventRewardIngredientsInfos = {Event(DayEventType::Halloween, {A, B, C}, {})};
        data().rewardIngredientsCost = {{10, 20, 5}, {11, 21, 6}, {12, 22, 7}};
        // Comes last so that start-up finds the items, the pool and the prices already in place.
        shop->OnInstanceCreated();
    }
    RewardIngredientsData& data() { return shop->RewardIngredientsData(); }
    static EventRewardIngredientsInfo Event(DayEventType type, std::vector<T> common, std::vector<T> epic) {
        EventRewardIngredientsInfo info;
        info.eventType = type;
        info.commonIngredients = std::move(common);
        info.epicIngredients = std::move(epic);
        return info;
    }
    // Returns the types and drops the success flag, so a refused call shows up as an empty list.
    std::vector<T> Offer(int common, int epic, DayEventType event = DayEventType::Halloween,
                         HubType hub = HubType::Default) {
        std::vector<RewardIngredientsCostInfo> infos;
        data().TryGetNextIngredients(event, hub, common, epic, infos);
        std::vector<T> types;
        for (const auto& info : infos) types.push_back(info.shopItem->ingredientType);
        return types;
    }
    void OpenItem(T type) {
        for (auto* item : items)
            if (item->ingredientType == type) item->Open(OpenItemMethodType::Free, nullptr);
    }
    std::vector<IngredientShopItem*> items;
};

TEST_F(RewardIngredientsTest, OffersWalkThePoolAndStoreTheRotation) {
    // Types that were taken go to the back of the pool: after A and B, {A, B, C} is saved as {C,
    // A, B}, so the next offer of two starts with C and goes on to A.
    EXPECT_EQ(Offer(2, 0), (std::vector<T>{A, B}));
    EXPECT_EQ(CustomPrefs::GetString(RewardIngredientsData::EVENT_POOLS_KEY),
              R"([{"commonIngredients":[9,4,5],"epicIngredients":[],"eventType":5}])");
    EXPECT_EQ(Offer(2, 0), (std::vector<T>{C, A}));
    EXPECT_EQ(data().eventRewardIngredientsInfos[0].commonIngredients, (std::vector<T>{A, B, C}))
        << "the authored pool never rotates";
}

TEST_F(RewardIngredientsTest, OpenTypesAreSkippedAndKeepTheirPlace) {
    OpenItem(A);
    EXPECT_EQ(Offer(1, 0), std::vector<T>{B});
    // B was taken and moves behind C, while A, passed over because it is open, stays first: {A, B,
    // C} becomes {A, C, B}.
    EXPECT_EQ(data().LoadEventRewardIngredientsInfos()[0].commonIngredients, (std::vector<T>{A, C, B}));
}

// The event pool first, then the location's, then the base pool; a
// shortfall of one kind is made up by the other.
TEST_F(RewardIngredientsTest, PoolsAreTakenInTurnAndKindsMakeUpForEachOther) {
    LocationRewardIngredientsInfo location;
    location.hubType = HubType::Default;
    location.commonIngredients = {D};
    location.epicIngredients = {E};
    data().locationRewardIngredientsInfos = {location};
    data().baseRewardIngredientsInfo.commonIngredients = {C};
    data().Clear();
    // In the third case there is no event pool and C is open, so D is the one common left and E
    // the one epic: a request for three yields two.
    const struct {
        const char* name;
        DayEventType event;
        std::vector<T> opened;
        int common, epic;
        std::vector<T> expected;
    } cases[] = {
        {"event then location", DayEventType::Halloween, {}, 2, 1, {A, B, E}},
        {"no epic left gives three commons", DayEventType::Halloween, {E}, 2, 1, {A, B, C}},
        {"one common left gives two epics", DayEventType::None, {A, B, C}, 2, 1, {D, E}},
        {"a type in two pools counts twice", DayEventType::Halloween, {A, B, D, E}, 3, 0, {C, C}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the items again and drops the saved order; otherwise the second case would start
        // from the {C, A, B} left by the first.
        for (auto* item : items) CustomPrefs::SetBool(item->OpenPrefsKey(), false);
        data().Clear();
        for (T type : c.opened) OpenItem(type);
        EXPECT_EQ(Offer(c.common, c.epic, c.event), c.expected);
    }
}

TEST_F(RewardIngredientsTest, CheckCountsEventThenLocationThenBase) {
    EXPECT_TRUE(data().CheckIngredients(DayEventType::Halloween, HubType::Default, 3));
    EXPECT_FALSE(data().CheckIngredients(DayEventType::None, HubType::Default, 1)) << "no pool for the day";
    // With C open the event pool is down to two. D in the base pool's epic list makes it three
    // again, so a check adds up both kinds.
    OpenItem(C);
    EXPECT_FALSE(data().CheckIngredients(DayEventType::Halloween, HubType::Default, 3));
    data().baseRewardIngredientsInfo.epicIngredients = {D};
    EXPECT_TRUE(data().CheckIngredients(DayEventType::Halloween, HubType::Default, 3));
    EXPECT_EQ(CustomPrefs::GetString(RewardIngredientsData::EVENT_POOLS_KEY), "") << "a check stores nothing";
}

TEST_F(RewardIngredientsTest, PriceRowFollowsTheBuyIndexAndStopsAtTheLast) {
    // An index outside the three rows is held to the nearest one: 5 reads the last row, with cost1
    // 12, and -3 the first, with 10. The saved index keeps its raw value.
    for (const auto& [index, cost1] : std::vector<std::pair<int, int>>{{0, 10}, {1, 11}, {5, 12}, {-3, 10}}) {
        data().IngredientBuyIndex().SetValue(index);
        std::vector<RewardIngredientsCostInfo> infos;
        ASSERT_TRUE(data().TryGetNextIngredients(DayEventType::Halloween, HubType::Default, 1, 0, infos));
        EXPECT_EQ(infos.at(0).cost1, cost1) << index;
    }
    EXPECT_EQ(CustomPrefs::GetInt(RewardIngredientsData::INGREDIENT_BUY_INDEX_KEY), -3);
}

TEST_F(RewardIngredientsTest, WithoutAPriceRowThereIsNoOffer) {
    data().rewardIngredientsCost.clear();
    LogCapture log;
    EXPECT_FALSE(data().CheckIngredients(DayEventType::Halloween, HubType::Default, 1));
    std::vector<RewardIngredientsCostInfo> infos;
    EXPECT_FALSE(data().TryGetNextIngredients(DayEventType::Halloween, HubType::Default, 2, 1, infos));
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(RewardIngredientsTest, DamagedStoredPoolsCountAsAbsent) {
    CustomPrefs::SetString(RewardIngredientsData::EVENT_POOLS_KEY, "[{broken");
    data().Initialize(&shop->IngredientsShopItems());
    // Starts after Initialize, so the one warning counted comes from the offer, which falls back
    // on the authored order.
    LogCapture log;
    EXPECT_EQ(Offer(1, 0), std::vector<T>{A});
    EXPECT_TRUE(log.HasSubstring("serialized_event_reward_ingredients_infos"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RewardIngredientsTest, RemoteRecordRestartsTheRotationAndKeepsTheIndex) {
    Offer(2, 0);
    data().IngredientBuyIndex().SetValue(2);
    RewardIngredientsData record;
    record.eventRewardIngredientsInfos = {Event(DayEventType::Halloween, {C, B}, {})};
    record.rewardIngredientsCost = {{1, 2, 3}};
    shop->ApplyRemotes(&record);
    EXPECT_EQ(CustomPrefs::GetString(RewardIngredientsData::EVENT_POOLS_KEY),
              R"([{"commonIngredients":[9,5],"epicIngredients":[],"eventType":5}])");
    EXPECT_EQ(data().IngredientBuyIndex().Value(), 2);
    // The offer works with index 2 although the record brought one price row, and it rotates the
    // saved order, not the record.
    EXPECT_EQ(Offer(1, 0), std::vector<T>{C});
    EXPECT_EQ(record.eventRewardIngredientsInfos[0].commonIngredients, (std::vector<T>{C, B}));
}

}  // namespace
}  // namespace kitchen
