/*
 * Checks that the counters behind scheduled rewards outlive a restart. One scope sets them through
 * their managers and saves; after the restart, new managers are built and must read the same
 * numbers. No manager object is carried over, so the values have to come from the saved
 * preferences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/rewards/progression_manager.h"
#include "economy/rewards/result_offer_settings.h"
#include "economy/rewards/reward_customer_manager.h"
#include "economy/rewards/surprise_box_manager.h"
#include "engine/prefs/player_prefs.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/economy/rewards/reward_schedule_fixture.h"

namespace kitchen {
namespace {

using SavedCountersTest = testing::RewardScheduleTest;

TEST_F(SavedCountersTest, TheScheduleCountersSurviveARestart) {
    {
        ProgressionManager progression;
        progression.SetCurrentProgressionItemIndex(2);
        progression.SetCurrentProgressionValue(0.75f);
        ResultOfferSettings offers;
        offers.leftCategoryInfo = {{a}, Upgradable<CoinsUpgradableCostValue>("20", 100)};
        offers.rightCategoryInfo = {{b}, Upgradable<CoinsUpgradableCostValue>("21", 100)};
        // The index may run past the list: each category holds one item, yet index 3 still yields
        // both.
        offers.SetCurrentItemIndex(3);
        std::vector<ResultOfferSettings::ItemInfo> items;
        ASSERT_TRUE(offers.TryGetCurrentItems(items));
        items[0].ProcessPurchase();
        items[1].ProcessPurchase();
        // Fetches the items anew after the first purchases; one more on the right brings its count
        // to 2 against 1 on the left.
        offers.TryGetCurrentItems(items);
        items[1].ProcessPurchase();
        SurpriseBoxManager box;
        box.SetCurrentRewardIndex(4);
        RewardCustomerManager prizes;
        prizes.CurrentRewardNumber() = 5;
        engine::PlayerPrefs::Save();
    }
    // The shop goes before the restart; resetting the empty pointer again in TearDown does
    // nothing.
    shop.reset();
    Restart();
    EXPECT_EQ(ProgressionManager().CurrentProgressionItemIndex(), 2);
    EXPECT_FLOAT_EQ(ProgressionManager().CurrentProgressionValue(), 0.75f);
    EXPECT_EQ(ResultOfferSettings().CurrentItemIndex(), 3);
    EXPECT_EQ(ResultOfferSettings::LeftCategoryPurchaseCount(), 1);
    EXPECT_EQ(ResultOfferSettings::RightCategoryPurchaseCount(), 2);
    EXPECT_EQ(SurpriseBoxManager().CurrentRewardIndex(), 4);
    EXPECT_EQ(RewardCustomerManager().CurrentRewardNumber().Value(), 5);
    // Saved progress hangs on these names: under a changed one, the old value would no longer be
    // found.
    for (const char* key : {"current_progression_item_index", "current_progression_value", "current_result_offer_index",
                            "left_category_purchases_count", "right_category_purchases_count",
                            "current_surprise_box_reward_index", "current_reward_number"})
        EXPECT_TRUE(CustomPrefs::HasKey(key)) << key;
}

}  // namespace
}  // namespace kitchen
