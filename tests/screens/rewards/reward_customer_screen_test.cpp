/*
 * Drives the prize screen, where three cards are opened one after another, the first free and the
 * later ones through ads. Each test writes a one-entry schedule that fixes the prize, the common
 * reward and the weights deciding which opening brings the prize, then shows the screen and taps.
 * The schedule has to be set before the showing. Results are read from the cards, the shop items,
 * the coin balance and the analytics log.
 */
#include "screens/rewards/reward_customer_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <string>
#include <vector>

#include "core/settings/game_settings.h"
#include "economy/items/currency_shop_items.h"
#include "economy/rewards/reward_customer_manager.h"
#include "tests/screens/rewards/reward_screen_fixture.h"

namespace kitchen {
namespace {

using CustomUI::ScreenType;

// One schedule entry of two locked skins as prizes and a coin pack of 150
// as the common; the prize comes with the opening the weights pick.
class PrizeScreenTest : public testing::RewardScreenTest {
protected:
    // The coin pack must be found and cast before Schedule runs, since Schedule falls back on it
    // as the common reward. Its amount is set to 150 so that the coin test can count on an exact
    // sum.
    void SetUp() override {
        RewardScreenTest::SetUp();
        ShopManager* shop = ShopManager::Instance();
        ShopItemBase* apron = nullptr;
        ShopItemBase* pack = nullptr;
        ASSERT_TRUE(shop->TryGetShopItem("81", apron));
        ASSERT_TRUE(shop->TryGetShopItem("60", pack));
        coins = dynamic_cast<CoinsShopItem*>(pack);
        ASSERT_NE(coins, nullptr);
        coins->coinsCount = 150;
        prize = apron;
        Schedule({0.0f, 0.0f, 0.0f}, prize);
    }
    // Replaces the whole schedule with a single entry. Each weight is stored with its position as
    // the index of an opening: {0, 0, 1} becomes the pairs 0:0, 1:0 and 2:1, which puts the prize
    // in the third opening. Without a commonItem the coin pack is the common reward.
    void Schedule(std::vector<float> weights, ShopItemBase* prizeItem, ShopItemBase* commonItem = nullptr) {
        CustomerRewardSettings entry;
        // The entry starts without weights, so only the ones passed in count.
        entry.epicRewardsWeights.clear();
        for (size_t i = 0; i < weights.size(); ++i) {
            WeightIndex w;
            w.index = static_cast<int>(i);
            w.weight = weights[i];
            entry.epicRewardsWeights.push_back(w);
        }
        RewardCustomerReward epic;
        epic.rewardType = RewardType::Epic;
        epic.showItem = prizeItem;
        RewardCustomerReward common;
        common.rewardType = RewardType::Default;
        common.showItem = commonItem ? commonItem : coins;
        // There is one common for three cards, so both openings that miss the prize reveal the
        // same item.
        entry.rewardCustomerRewards = {epic, common};
        auto& info = RewardCustomerManager::Instance()->customerRewardSettingsInfo;
        info.settings = {entry};
    }
    // Waits out the entrance of the cards, because their buttons take no taps before it ends. A
    // null screen ends the test by exception after Show has recorded the failure.
    RewardCustomerScreen* ShowScreen() {
        auto* screen = Show<RewardCustomerScreen>(ScreenType::RewardCustomer);
        Step(30);  // the cards come in
        if (!screen) throw std::runtime_error("no screen");
        return screen;
    }
    static RewardCustomerScreenButton* Card(RewardCustomerScreen* screen, size_t i) {
        return screen->Cards().at(i).Get();
    }
    // Opens card i: free for the first, else through its ad.
    void Open(RewardCustomerScreen* screen, size_t i) {
        RewardCustomerScreenButton* card = Card(screen, i);
        // The number of cards opened so far decides the button, not the card's index: if card 2
        // were opened first, card 0 would need its ad.
        if (screen->OpenedCount() == 0)
            Tap(card->defaultButton.Get());
        else
            Tap(card->rewardedButton.Get());
        // Sixty frames cover both the three-frame ad and the card's opening.
        Step(60);
    }
    ShopItemBase* prize = nullptr;
    CoinsShopItem* coins = nullptr;
};

TEST_F(PrizeScreenTest, ShowingReportsItsStepsScreenAndSlots) {
    Stats().CurrentLevelNumber() = 2;
    Stats().IsNewUser() = true;
    log.Clear();
    ShowScreen();
    EXPECT_EQ(Calls("eventName:tutor_step eventParam1:22 ").size(), 1u);
    EXPECT_EQ(Calls("eventName:tutor_step eventParam1:40 ").size(), 0u) << "step 40 belongs to level 6";
    EXPECT_EQ(Calls("TrackScreen  screen:reward_customer_screen").size(), 1u);
    // The slot list and the parameter after it are matched as one string, so the order of the
    // slots is checked too.
    EXPECT_EQ(Calls(R"(TrackEvent  eventName:slot_on_screen eventParam:{"slotsOnScreen":["get_coins","get_tableware"]} )"
                    "eventParam2:available")
                  .size(),
              1u);
}

// The prize comes with the opening the weights pick; the others reveal commons.
TEST_F(PrizeScreenTest, ThePrizeComesWithTheDrawnOpening) {
    struct Case {
        std::vector<float> weights;
        int prizeOpening;
    };
    // With all weights at zero the prize comes with the first opening, index 0. With the only
    // weight on index 2, the first two cards show the common and the third the prize.
    for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{0, 0, 1}, 2}}) {
        SCOPED_TRACE(c.prizeOpening);
        Schedule(c.weights, prize);
        RewardCustomerScreen* screen = ShowScreen();
        ASSERT_EQ(screen->Cards().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            Open(screen, i);
            ASSERT_TRUE(Card(screen, i)->IsOpened());
            // Schedule stores the prize's own pointer in the reward, so comparing pointers is
            // enough to recognise it.
            const bool isPrize = Card(screen, i)->CurrentReward().showItem == prize;
            EXPECT_EQ(isPrize, static_cast<int>(i) == c.prizeOpening) << i;
        }
        EXPECT_TRUE(prize->IsOpen());
        // The first case has opened the prize. Its stored opening is deleted so that the second
        // case starts with the prize locked again.
        CustomPrefs::DeleteKey(prize->OpenPrefsKey());
    }
}

TEST_F(PrizeScreenTest, ACoinPrizeShowsTheMoneyImage) {
    // Every skin open: the prize is an epic coin pack.
    Schedule({0, 0, 0}, coins);
    RewardCustomerScreen* screen = ShowScreen();
    EXPECT_TRUE(screen->moneyImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->topPrizeIcon->GetGameObject()->ActiveSelf());
    Schedule({0, 0, 0}, prize);
    // The first screen is still up here, and Show waits for a different instance, so the checks
    // below read the screen built from the new schedule.
    screen = ShowScreen();
    EXPECT_FALSE(screen->moneyImage->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(screen->topPrizeIcon->GetGameObject()->ActiveSelf());
}

TEST_F(PrizeScreenTest, ACoinPackIsCreditedWithItsIncome) {
    // The weight sits on the second opening, so the first card is sure to reveal the coin pack.
    Schedule({0, 1, 0}, prize);
    Stats().CoinsCount() = 400;
    RewardCustomerScreen* screen = ShowScreen();
    log.Clear();
    Open(screen, 0);
    Step(120);  // the coins fly to the counter
    // The reported total is the balance before the credit: 400, which the 150 of the pack then
    // raises to 550.
    EXPECT_EQ(Calls("TrackSoftIncome  amount:150 total:400 place:reward_customer_screen").size(), 1u);
    EXPECT_EQ(Stats().CoinsCount().Value(), 550);
    std::string equipped;
    Stats().CurrentShopEquippedItems().TryGetEquippedItem(ItemType::Coins, equipped);
    // The pack is also recorded as the equipped item of its type, under its shop id.
    EXPECT_EQ(equipped, "60");
}

TEST_F(PrizeScreenTest, TheCloseButtonComesAfterTheFirstOpeningAndClosingReportsWhatWasLeft) {
    Stats().CurrentLevelNumber() = 2;
    Stats().IsNewUser() = true;
    // Knives as commons: an item type with open items reports what was left.
    ShopItemBase* santoku = nullptr;
    ASSERT_TRUE(ShopManager::Instance()->TryGetShopItem("15", santoku));
    // Zero weights give the prize to the first card, so both cards left over hold the knife.
    Schedule({0, 0, 0}, prize, santoku);
    RewardCustomerScreen* screen = ShowScreen();
    StepSeconds(4.0f);
    EXPECT_FALSE(Clickable(screen->cancelButton.Get())) << "never before the first opening";
    // A plain Tap rather than Open, because Open's 60 extra frames would count towards the close
    // button's delay. The tap and 2.8 seconds make 171 frames without the button, and 36 more
    // bring it.
    Tap(Card(screen, 0)->defaultButton.Get());
    StepSeconds(2.8f);
    EXPECT_FALSE(Clickable(screen->cancelButton.Get()));
    StepSeconds(0.6f);
    EXPECT_TRUE(Clickable(screen->cancelButton.Get()));

    // The second card is tried and its ad declined; the third never touched.
    SetAd(false);
    Tap(Card(screen, 1)->rewardedButton.Get());
    Step(10);
    EXPECT_FALSE(Card(screen, 1)->IsOpened());
    EXPECT_FALSE(screen->IsOpening()) << "a declined ad gives the input back";
    // From here the log holds only what closing reports, so the two item_lose calls below can't
    // come from the declined ad.
    log.Clear();
    Tap(screen->cancelButton.Get());
    EXPECT_EQ(Calls("eventName:tutor_step eventParam1:23 ").size(), 1u);
    Step(60);
    EXPECT_FALSE(Showing(ScreenType::RewardCustomer));
    const auto lost = Calls("eventName:item_lose");
    // One call for each of the two unopened cards, the first carrying 2 and the second 1. The
    // space after the number keeps 2 from matching a longer number such as 20.
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_NE(lost[0].find("eventParam2:2 "), std::string::npos) << lost[0];
    EXPECT_NE(lost[1].find("eventParam2:1 "), std::string::npos) << lost[1];
    EXPECT_EQ(Calls("TrackClick  screen:close element:reward_customer_screen").size(), 1u);
}

// A card takes no tap before the screen listens to it, so an early tap
// never spends its free opening.
TEST_F(PrizeScreenTest, ACardTakesTapsOnceItHasComeIn) {
    // Uses Show directly, since ShowScreen would step past the moment in which the cards don't yet
    // respond.
    auto* screen = Show<RewardCustomerScreen>(ScreenType::RewardCustomer);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Cards().size(), 3u);
    EXPECT_FALSE(Card(screen, 0)->defaultButton->IsInteractable());
    Step(30);
    EXPECT_TRUE(Card(screen, 0)->defaultButton->IsInteractable());
    Open(screen, 0);
    EXPECT_TRUE(Card(screen, 0)->IsOpened());
}

TEST_F(PrizeScreenTest, WithNothingToDrawTheCloseButtonStillComes) {
    // With no schedule entry there is nothing to build cards from, and no first opening for the
    // close button to wait on.
    RewardCustomerManager::Instance()->customerRewardSettingsInfo.settings.clear();
    RewardCustomerScreen* screen = ShowScreen();
    EXPECT_TRUE(screen->Cards().empty());
    // The wait is taken from the settings with half a second to spare, so the test still holds
    // when the delay is changed.
    StepSeconds(GameSettings::Instance()->prizeCustomerSkipButtonShowDelay + 0.5f);
    ASSERT_TRUE(Clickable(screen->cancelButton.Get()));
    Tap(screen->cancelButton.Get());
    Step(60);
    EXPECT_TRUE(Showing(ScreenType::CustomerScreen));
}

}  // namespace
}  // namespace kitchen
