/*
 * Plays the ingredient pick screen with taps: one offer is taken free, after which the others can
 * be had through ads. The tests follow the screen from its showing through picks to its return to
 * the customer screen, and check offer states, purchase counts, analytics calls and the moment the
 * close button appears. Timing is counted in frames, so the frames spent inside ShowScreen and Tap
 * are part of each expected delay.
 */
#include "screens/rewards/get_ingredient_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "tests/screens/rewards/ingredient_offers_fixture.h"

namespace kitchen {
namespace {

using CustomUI::ScreenType;
using State = GetIngredientsScreenButton::ButtonState;

class IngredientPickScreenTest : public testing::IngredientOffersTest {
protected:
    // Show has already recorded a failure when it returns null. The throw then ends the test,
    // since the fatal gtest assertions need a void function and can't be used here.
    GetIngredientScreen* ShowScreen() {
        auto* screen = Show<GetIngredientScreen>(ScreenType::GetIngredientScreen);
        Step(40);  // the offers come in
        if (!screen) throw std::runtime_error("no screen");
        return screen;
    }
    // Offers keep the order of the fixture's ingredients, so index 2 here is the ingredient in
    // locked[2]. The bounds-checked at() throws when there are fewer offers.
    static GetIngredientsScreenButton* Offer(GetIngredientScreen* screen, size_t i) {
        return screen->Offers().at(i).Get();
    }
};

TEST_F(IngredientPickScreenTest, TheFirstPickIsFreeAndTheOthersTurnIntoAdOffers) {
    GetIngredientScreen* screen = ShowScreen();
    ASSERT_EQ(screen->Offers().size(), 3u);
    const int coins = Stats().CoinsCount().Value();
    Tap(Offer(screen, 2)->freeButton.Get());
    EXPECT_TRUE(locked[2]->IsOpen()) << "the epic one, for free";
    Step(30);
    EXPECT_EQ(Offer(screen, 0)->CurrentButtonState(), State::Ads);
    EXPECT_EQ(Offer(screen, 1)->CurrentButtonState(), State::Ads);
    EXPECT_TRUE(Clickable(Offer(screen, 0)->adsButton.Get()));
    EXPECT_FALSE(Clickable(screen->cancelButton.Get()));
    // The tap, the 30 frames above and these 150 add up to about three seconds after the pick with
    // no close button yet; the 36 frames that follow carry it past the delay.
    StepSeconds(2.5f);
    EXPECT_FALSE(Clickable(screen->cancelButton.Get()));
    StepSeconds(0.6f);
    EXPECT_TRUE(Clickable(screen->cancelButton.Get()));
    EXPECT_EQ(Stats().CoinsCount().Value(), coins);
}

TEST_F(IngredientPickScreenTest, ThreeCollectionsCloseTheScreenWithTheTutorialStepsOfLevelTwo) {
    Stats().CurrentLevelNumber() = 1;
    Stats().IsNewUser() = true;
    // Clearing before the screen is shown leaves only its own calls in the log, so the counts of
    // one below are exact.
    log.Clear();
    GetIngredientScreen* screen = ShowScreen();
    EXPECT_EQ(Calls("eventName:tutor_step eventParam1:12 ").size(), 1u);
    Tap(Offer(screen, 0)->freeButton.Get());
    EXPECT_EQ(Calls("eventName:tutor_step eventParam1:13 ").size(), 1u);
    Step(60);
    SetAd(false);
    Tap(Offer(screen, 1)->adsButton.Get());
    Step(10);
    EXPECT_FALSE(locked[1]->IsOpen()) << "a declined ad leaves the ad offer";
    EXPECT_EQ(Offer(screen, 1)->CurrentButtonState(), State::Ads);
    SetAd(true);
    // Offer 1 is tried again after its declined ad, which shows that declining doesn't use the
    // offer up. The free pick and these two make the count of 3; the declined try adds nothing.
    for (size_t i : {1u, 2u}) {
        Tap(Offer(screen, i)->adsButton.Get());
        Step(10);
    }
    EXPECT_EQ(BuyIndex(), 3);
    // The screen lingers after the last collection: 15 frames later it is still up and step 14
    // unreported, and 60 frames after that both have changed.
    StepSeconds(0.25f);
    EXPECT_TRUE(Showing(ScreenType::GetIngredientScreen));
    EXPECT_TRUE(Calls("eventName:tutor_step eventParam1:14 ").empty());
    StepSeconds(1.0f);
    EXPECT_TRUE(Showing(ScreenType::CustomerScreen));
    EXPECT_EQ(Calls("eventName:tutor_step eventParam1:14 ").size(), 1u);
    EXPECT_EQ(Calls("eventName:tutor_step eventParam1:13 ").size(), 1u);
    EXPECT_TRUE(Calls("eventName:item_lose").empty());
    // The text is a common prefix of TrackSoftIncome and TrackSoftOutcome, so this one check
    // covers coins gained as well as coins spent.
    EXPECT_TRUE(Calls("TrackSoft").empty());
}

// A quick player picks before the other offers have come in: they come in
// as ad offers, never as a second free pick.
TEST_F(IngredientPickScreenTest, OffersComingInAfterTheFreePickAreAdOffers) {
    auto* authored = engine::Assets::Load<engine::GameObject>(content::ScreenPath(ScreenType::GetIngredientScreen));
    ASSERT_NE(authored, nullptr);
    // The delay is written to the loaded asset before the screen is shown, because the offers
    // start coming in with the showing. A one-second gap leaves time to tap the first offer while
    // the third is still scaled down.
    authored->GetComponent<GetIngredientScreen>()->showDelayBetweenButtons = 1.0f;
    auto* screen = Show<GetIngredientScreen>(ScreenType::GetIngredientScreen);
    ASSERT_NE(screen, nullptr);
    StepSeconds(0.6f);
    Tap(Offer(screen, 0)->freeButton.Get());
    ASSERT_TRUE(screen->IsFreeIngredientReceived());
    EXPECT_LT(Offer(screen, 2)->freeButton->GetTransform()->GetLocalScale().x, 1.0f) << "not in yet";
    StepSeconds(2.5f);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(Offer(screen, i)->CurrentButtonState(), State::Ads) << i;
        EXPECT_FALSE(Clickable(Offer(screen, i)->freeButton.Get())) << i;
    }
}

TEST_F(IngredientPickScreenTest, WithNothingToPickTheCloseButtonStillComes) {
    // The fixture has already emptied the event and location lists, so emptying the base list as
    // well leaves no source of offers.
    ShopManager::Instance()->RewardIngredientsData().baseRewardIngredientsInfo = {};
    ShopManager::Instance()->RewardIngredientsData().Clear();
    GetIngredientScreen* screen = ShowScreen();
    EXPECT_TRUE(screen->Offers().empty());
    StepSeconds(3.5f);
    ASSERT_TRUE(Clickable(screen->cancelButton.Get()));
    Tap(screen->cancelButton.Get());
    Step(60);
    EXPECT_TRUE(Showing(ScreenType::CustomerScreen));
}

}  // namespace
}  // namespace kitchen
