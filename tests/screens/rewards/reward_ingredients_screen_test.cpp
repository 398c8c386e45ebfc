/*
 * Exercises the ingredient screen on which commons are bought with coins, the epic one is taken
 * through an ad, and a separate ad button pays out coins instead. The fixture's prices of 100 and
 * 200 and its 60 coins give the exact balances that the tests expect. A test sets the balance
 * first, shows the screen, then collects offers and checks the balance, the purchase count, the
 * previews, the log and when the screen closes.
 */
#include "screens/rewards/reward_ingredients_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/ui/widgets/ui_value_counter.h"
#include "tests/screens/rewards/ingredient_offers_fixture.h"

namespace kitchen {
namespace {

using CustomUI::ScreenType;

class IngredientRewardScreenTest : public testing::IngredientOffersTest {
protected:
    RewardIngredientsScreen* ShowScreen() {
        auto* screen = Show<RewardIngredientsScreen>(ScreenType::RewardIngredientsScreen);
        Step(40);  // the offers come in
        if (!screen) throw std::runtime_error("no screen");
        return screen;
    }
    // Offers follow the order of the fixture's ingredients: 0 and 1 are the commons, 2 the epic
    // one.
    static RewardIngredientsScreenButton* Offer(RewardIngredientsScreen* screen, size_t i) {
        return screen->Offers().at(i).Get();
    }
    // Takes an offer by whichever button it has, ad or coins. The cast gives both branches of the
    // conditional one pointer type, which Tap accepts. An ad needs the ten frames to close and
    // hand over the ingredient.
    void Collect(RewardIngredientsScreen* screen, size_t i) {
        RewardIngredientsScreenButton* offer = Offer(screen, i);
        Tap(offer->IsRewarded() ? static_cast<engine::Component*>(offer->rewardedButton.Get())
                                : offer->defaultButton.Get());
        Step(10);
    }
};

TEST_F(IngredientRewardScreenTest, OffersShowTheirPriceFaceAndBuyingCountsTheBalanceDown) {
    // A balance of 150 lies between the two prices, so one screen shows both faces: the offer at
    // 100 can be bought, the one at 200 shows its closed face.
    Stats().CoinsCount() = 150;
    RewardIngredientsScreen* screen = ShowScreen();
    ASSERT_EQ(screen->Offers().size(), 3u);
    EXPECT_TRUE(Clickable(Offer(screen, 0)->defaultButton.Get()));
    EXPECT_FALSE(Clickable(Offer(screen, 0)->closeDefaultButton.Get()));
    EXPECT_FALSE(Clickable(Offer(screen, 1)->defaultButton.Get()));
    EXPECT_EQ(Offer(screen, 1)->closeDefaultButton->GetTransform()->GetLocalScale().x, 1.0f) << "too dear";
    EXPECT_EQ(screen->CoinsCount(), 60);

    log.Clear();
    Tap(Offer(screen, 0)->defaultButton.Get());
    // The balance itself drops at once, 150 - 100 = 50; only the counter on screen takes time to
    // follow.
    EXPECT_EQ(Stats().CoinsCount().Value(), 50);
    EXPECT_EQ(Calls("TrackSoftOutcome  amount:100 total:150 place:reward_ingredients_screen").size(), 1u);
    EXPECT_TRUE(locked[0]->IsOpen());
    UIValueCounter* counter = GUIManager::CoinsCounter();
    ASSERT_NE(counter, nullptr);
    StepSeconds(0.1f);
    // Nine frames after the touch the label is still on its way from 150 to 50; 18 frames later it
    // has arrived.
    const int midway = std::stoi(counter->ValueLabel()->GetText());
    EXPECT_GT(midway, 50);
    EXPECT_LT(midway, 150);
    StepSeconds(0.3f);
    EXPECT_EQ(counter->ValueLabel()->GetText(), "50");
}

TEST_F(IngredientRewardScreenTest, OnlyTheEpicCompartmentIsPremiumAndEachCollectionCounts) {
    Stats().CoinsCount() = 1000;
    RewardIngredientsScreen* screen = ShowScreen();
    ASSERT_EQ(screen->Previews().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* preview = screen->Previews()[i].preview.Get();
        ASSERT_NE(preview, nullptr);
        engine::Transform* premium = preview->GetTransform()->Find("PremiumRoot2");
        ASSERT_NE(premium, nullptr);
        EXPECT_EQ(premium->GetGameObject()->ActiveSelf(), i == 2) << i;
        // The ingredients must be there now, or the loop over them at the end would pass without
        // checking anything.
        EXPECT_FALSE(screen->Previews()[i].ingredients.empty());
    }
    for (size_t i = 0; i < 3; ++i) {
        Collect(screen, i);
        // The count rises by one whether the offer was paid for in coins or through an ad.
        EXPECT_EQ(BuyIndex(), static_cast<int>(i) + 1);
    }
    // The epic's ingredients fly off and its cover closes.
    Step(120);
    for (const auto& ingredient : screen->Previews()[2].ingredients)
        EXPECT_FALSE(ingredient->GetGameObject()->ActiveSelf());
}

TEST_F(IngredientRewardScreenTest, ItClosesItselfOnlyOnceTheCoinAdIsWatchedToo) {
    Stats().CoinsCount() = 1000;
    RewardIngredientsScreen* screen = ShowScreen();
    for (size_t i = 0; i < 3; ++i) Collect(screen, i);
    // The coin ad is still open to the player, so even with the three offers gone the screen has
    // to stay.
    StepSeconds(2.0f);
    EXPECT_TRUE(Showing(ScreenType::RewardIngredientsScreen)) << "three collections without the coin ad";
    log.Clear();
    Tap(screen->adsButton.Get());
    Step(6);  // the ad closes
    EXPECT_TRUE(screen->IsAdsButtonClicked());
    // Closing is delayed here too: 24 frames after the ad the screen is still up, and a second
    // later the customer is back.
    StepSeconds(0.4f);
    EXPECT_TRUE(Showing(ScreenType::RewardIngredientsScreen));
    StepSeconds(1.0f);
    EXPECT_TRUE(Showing(ScreenType::CustomerScreen));
    Step(120);
    // The commons cost 100 + 200, the epic one no coins, and the coin ad pays 60, which leaves
    // 760.
    EXPECT_EQ(Stats().CoinsCount().Value(), 1000 - 300 + 60);
    EXPECT_TRUE(Calls("eventName:item_lose").empty());
}

TEST_F(IngredientRewardScreenTest, ClosingEarlyReportsTheOffersLeft) {
    Stats().CoinsCount() = 1000;
    RewardIngredientsScreen* screen = ShowScreen();
    Collect(screen, 0);
    StepSeconds(3.0f);
    ASSERT_TRUE(Clickable(screen->cancelButton.Get()));
    log.Clear();
    Tap(screen->cancelButton.Get());
    const auto lost = Calls("eventName:item_lose");
    // Offers 1 and 2 were left, giving one call each; the first carries 2 and the second 1.
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_NE(lost[0].find("eventParam2:2 "), std::string::npos) << lost[0];
    EXPECT_NE(lost[1].find("eventParam2:1 "), std::string::npos) << lost[1];
    EXPECT_FALSE(Clickable(screen->adsButton.Get())) << "the coin alternative goes with the rest";
    Step(60);
    EXPECT_TRUE(Showing(ScreenType::CustomerScreen));
}

// While the epic offer's ad shows, the coin alternative takes no tap.
TEST_F(IngredientRewardScreenTest, APendingAdBlocksTheOtherButtons) {
    engine::sdk::SdkSettings settings = engine::sdk::Plovix::settings();
    // Only the duration changes; the copy keeps the other settings. At 30 frames the ad outlasts
    // the taps, which take three frames each, so the second tap lands while it shows. SetAd would
    // put the duration back to 3.
    settings.adShowFrames = 30;
    engine::sdk::Plovix::setSettings(settings);
    RewardIngredientsScreen* screen = ShowScreen();
    Tap(Offer(screen, 2)->rewardedButton.Get());
    EXPECT_TRUE(screen->IsAdPending());
    Tap(screen->adsButton.Get());
    Step(60);
    EXPECT_TRUE(locked[2]->IsOpen());
    EXPECT_FALSE(screen->IsAdsButtonClicked());
}

// The same ingredient twice in one offer: the second is already the player's.
TEST_F(IngredientRewardScreenTest, AnOfferAlreadyOpenIsCollectedWithoutACharge) {
    RewardIngredientsData& data = ShopManager::Instance()->RewardIngredientsData();
    data.baseRewardIngredientsInfo.commonIngredients = {locked[0]->ingredientType, locked[0]->ingredientType};
    // The data is cleared after its lists change, as in the fixture's SetUp, and before the screen
    // is shown.
    data.Clear();
    Stats().CoinsCount() = 1000;
    RewardIngredientsScreen* screen = ShowScreen();
    Collect(screen, 0);
    Collect(screen, 1);
    // Only the first offer's 100 is charged. Charging the second as well would leave 700, yet it
    // still counts as a collection.
    EXPECT_EQ(Stats().CoinsCount().Value(), 900);
    EXPECT_TRUE(Offer(screen, 1)->IsOpened());
    EXPECT_EQ(BuyIndex(), 2);
}

}  // namespace
}  // namespace kitchen
