/*
 * Checks the pair of offers made from a left and a right category, each with its own candidates
 * and price. An offer is picked from the items still locked, by the category's purchase count or
 * by a shared offer index, depending on one switch. Purchases are counted per category in static
 * counters, and the count sets the price level. Remote records and JSON text name items and prices
 * by shop key and are turned back into pointers through the shop.
 */
#include "economy/rewards/result_offer_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/costs/upgradable_cost_values.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/economy/rewards/reward_schedule_fixture.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Offer = ResultOfferSettings::ItemInfo;

class ResultOffersTest : public testing::RewardScheduleTest {
protected:
    void SetUp() override {
        RewardScheduleTest::SetUp();
        leftCost = Upgradable<CoinsUpgradableCostValue>("20", 100);
        rightCost = Upgradable<CoinsUpgradableCostValue>("21", 300);
        d = Item("4");
        settings = std::make_unique<ResultOfferSettings>();
        settings->UseShopManager(shop.get());
        settings->leftCategoryInfo = {{a, b, c}, leftCost};
        settings->rightCategoryInfo = {{d}, rightCost};
    }
    void TearDown() override {
        // The settings point at the shop and items of the base fixture, so they are released
        // before its own teardown.
        settings.reset();
        RewardScheduleTest::TearDown();
    }
    // The return value is dropped on purpose: an empty list already says that nothing is offered.
    std::vector<Offer> Offers() const {
        std::vector<Offer> offers;
        settings->TryGetCurrentItems(offers);
        return offers;
    }
    // Buys the left offer as the offer panel does: open the item, count it.
    void BuyLeft() {
        // The offers are fetched once, because after the item opens a new call would give the next
        // item, and the purchase would be counted on a different offer.
        auto offers = Offers();
        offers[0].ShopItem->Open(OpenItemMethodType::SoftMoney, nullptr);
        offers[0].ProcessPurchase();
    }
    std::unique_ptr<ResultOfferSettings> settings;
    CoinsUpgradableCostValue* leftCost = nullptr;
    CoinsUpgradableCostValue* rightCost = nullptr;
    KnifeShopItem* d = nullptr;
};

TEST_F(ResultOffersTest, ByPurchaseCountTheOfferSkipsAheadOfWhatWasBought) {
    auto offers = Offers();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].ShopItem, a);
    EXPECT_EQ(offers[0].CostValue, leftCost);
    EXPECT_EQ(offers[1].ShopItem, d);
    // Buying a leaves b and c with a count of 1, so 1 mod 2 = 1 gives c. After the next purchase
    // only b is left, and 2 mod 1 = 0 gives b.
    BuyLeft();
    EXPECT_EQ(Offers()[0].ShopItem, c);
    EXPECT_EQ(Offers()[0].Level, 1);
    BuyLeft();
    EXPECT_EQ(Offers()[0].ShopItem, b);
    EXPECT_EQ(Offers()[0].Level, 2);
    EXPECT_EQ(Offers()[1].Level, 0) << "the right price counts only right purchases";
    EXPECT_EQ(ResultOfferSettings::LeftCategoryPurchaseCount(), 2);
    EXPECT_EQ(ResultOfferSettings::RightCategoryPurchaseCount(), 0);
}

TEST_F(ResultOffersTest, ByOfferIndexTheOfferMovesOnWithEveryStep) {
    settings->usePurchaseCount = false;
    // Nothing is bought here, so three items stay locked and the fourth step wraps round: 3 mod 3
    // = 0 gives a again.
    for (ShopItemBase* expected : {a, b, c, a}) {
        EXPECT_EQ(Offers()[0].ShopItem, expected);
        settings->SetCurrentItemIndex(settings->CurrentItemIndex() + 1);
    }
}

TEST_F(ResultOffersTest, AnOfferCountsItsPurchaseOnce) {
    // The same offer object is used for both calls; it has to remember that its purchase was
    // counted.
    auto offers = Offers();
    offers[1].ProcessPurchase();
    offers[1].ProcessPurchase();
    EXPECT_EQ(ResultOfferSettings::RightCategoryPurchaseCount(), 1);
}

TEST_F(ResultOffersTest, CategoriesWithoutPriceOrCandidatesOfferNothing) {
    // Each side fails for its own reason: the left has locked items but no price, the right has a
    // price but its single item is open.
    settings->leftCategoryInfo.costValue = nullptr;
    OpenAll({d});
    EXPECT_TRUE(Offers().empty());
    std::vector<Offer> offers;
    EXPECT_FALSE(settings->TryGetCurrentItems(offers));
}

TEST_F(ResultOffersTest, RemoteOffers) {
    // Adds a price under key 30 that is a plain coin price and not an upgradable one, for the
    // right category of the first case.
    Coins("30", 10);
    struct Case {
        const char* name;
        const char* json;
        bool switchTaken;
        std::vector<ShopItemBase*> left;
        CostValue* leftCostAfter;
        int warnings;
    };
    const std::vector<Case> cases = {
        {"prices that do not resolve change only the switch",
         R"({"usePurchaseCount":false,"leftCategoryInfo":{"shopItemKeys":["4"],"costValueKey":"99"},
             "rightCategoryInfo":{"shopItemKeys":["1"],"costValueKey":"30"}})",
         true, {a, b, c}, leftCost, 1},
        {"a missing category refuses the record",
         R"({"usePurchaseCount":false,"leftCategoryInfo":{"shopItemKeys":["4"],"costValueKey":"21"}})", false,
         {a, b, c}, leftCost, 1},
        {"a resolving category is replaced, unknown item keys skipped",
         R"({"usePurchaseCount":false,"leftCategoryInfo":{"shopItemKeys":["4","9","2"],"costValueKey":"21"},
             "rightCategoryInfo":{"shopItemKeys":[],"costValueKey":"20"}})",
         true, {d, b}, rightCost, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // The switch and the left category are reset for each case, but the right one carries
        // over, so the check after the loop sees what the last record left there.
        settings->usePurchaseCount = true;
        settings->leftCategoryInfo = {{a, b, c}, leftCost};
        ResultOfferSettings::SerializedData data;
        ASSERT_TRUE(engine::json::FromJson(t.json, data));
        LogCapture log;
        settings->ApplyRemote(&data);
        // Every record says false and every case starts from true, so the switch is false exactly
        // when the record was taken.
        EXPECT_EQ(settings->usePurchaseCount, !t.switchTaken);
        EXPECT_EQ(settings->leftCategoryInfo.shopItems, t.left);
        EXPECT_EQ(settings->leftCategoryInfo.costValue, t.leftCostAfter);
        EXPECT_EQ(log.Count(LogLevel::Warning), t.warnings);
    }
    EXPECT_TRUE(settings->rightCategoryInfo.shopItems.empty()) << "an empty key list offers nothing";
}

TEST_F(ResultOffersTest, TheExportReadsBackAsTheSameOffers) {
    settings->usePurchaseCount = false;
    settings->Serialize();
    EXPECT_EQ(settings->serializedDataString,
              R"({"leftCategoryInfo":{"costValueKey":"20","shopItemKeys":["1","2","3"]},)"
              R"("rightCategoryInfo":{"costValueKey":"21","shopItemKeys":["4"]},"usePurchaseCount":false})");
    // Both the category and the switch are changed before reading back, so their old values can
    // only return from the text.
    settings->leftCategoryInfo = {};
    settings->usePurchaseCount = true;
    settings->Deserialize();
    EXPECT_EQ(settings->leftCategoryInfo.shopItems, (std::vector<ShopItemBase*>{a, b, c}));
    EXPECT_FALSE(settings->usePurchaseCount);
}

}  // namespace
}  // namespace kitchen
