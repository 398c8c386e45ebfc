/*
 * Plays the end-of-day result screens in simulated time and checks what they pay, which ads they
 * ask for and where they lead. The base fixture prepares a finished day worth 16 gems and a
 * multiplier of 3; the event fixture adds a themed day with a 50-gem pack on top. A test shows a
 * screen, lets its buttons come in, taps one and runs the engine on, because credits land some
 * frames after the tap. The outcome is then read from the statistics, the recorded SDK calls, the
 * restaurant's customer count and the GUI's input holders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/ui_templates.h"
#include "core/config/plovix_game_config.h"
#include "core/day/day_progress_controller.h"
#include "core/day/day_recipe_manager.h"
#include "core/game/game_manager.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/settings/game_settings.h"
#include "economy/items/currency_shop_items.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/results/day_result_screen.h"
#include "screens/results/day_result_screen_event.h"
#include "tests/screens/menu/menu_fixture.h"
#include "tests/support/finger.h"
#include "tests/support/shop_catalog_double.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::sdk::Plovix;
using CustomUI::ScreenType;
using Reaction = CustomerReactionType;

// Counts the next customers the day results ask for.
class CountingRestaurant : public engine::Component, public IRestaurant {
public:
    int nextCustomers = 0;
    void ShowNewCustomer() override { ++nextCustomers; }
};

// Level 2 of a three-level day has just been played, so the day is complete when a test begins.
// Settings changed in a test must be changed before the screen is shown.
class DayResultTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // This flag is static and outlives a single test, so it is cleared both here and in
        // TearDown.
        ResultScreen::IsDayResultScreenShown = false;
        restaurant = StartGame<CountingRestaurant>();
        // Starting the game may already have asked for a customer; from here on the count holds
        // only what the result screen causes.
        restaurant->nextCustomers = 0;

        // Gems 10, 5 and 1 for very happy, happy and sad customers.
        DayProgressController* day = DayProgressController::Instance();
        day->levelRewardInfos = {{Reaction::VeryHappy, {{CurrencyType::Gems, 10}}},
                                 {Reaction::Happy, {{CurrencyType::Gems, 5}}},
                                 {Reaction::Sad, {{CurrencyType::Gems, 1}}}};
        // One result per level of the day, each with a different reaction and no base coins. The
        // rewards add up to 10 + 5 + 1 = 16 gems.
        for (int i = 0; i < 3; ++i)
            DayProgressController::SetLevelResultData(i, {std::vector<Reaction>{Reaction::VeryHappy, Reaction::Happy,
                                                                                  Reaction::Sad}[static_cast<size_t>(i)],
                                                          0});
        GameSettings* settings = GameSettings::Instance();
        settings->dayResultScreenCurrencyType = CurrencyType::Gems;
        // A claim with the ad is therefore worth 16 * 3 = 48 gems.
        settings->gemsRewardMultiplier = 3;
        // Settle waits 2 seconds, which is longer than this delay, so the No button can be tapped
        // after it.
        settings->dayResultRewardSkipButtonShowDelay = 1.0f;
        PlovixGameConfig config;
        // Level 2 lies above this minimum, so when an interstitial is absent the cause is the way
        // the player took, not the level.
        config.minLevelNumberForInterstitial = 0;
        Plovix::setGameConfig(config);
        // Two days of three levels each: levels 0, 1 and 2 make the first day, and level 2 is its
        // last.
        UseDays({3, 3});
        SetLevel(2);
        StatisticsManager::Instance()->IsNewUser() = true;
        // From an empty balance, Gems() equals what the screen has paid.
        StatisticsManager::Instance()->GemsCount() = 0;
    }
    void TearDown() override {
        ResultScreen::IsDayResultScreenShown = false;
        MenuFixture::TearDown();
    }

    // Shows a screen and gives it 0.1 seconds to open. The recorder is cleared afterwards, so
    // Calls counts from the opened screen on and events sent during opening are lost. The result
    // is null when the actual screen is of another type.
    template <class T>
    T* Show(ScreenType type) {
        gui->ScreenManager()->ShowScreen(type, nullptr, nullptr);
        Engine::RunFor(0.1);
        Plovix::recorder().Clear();
        return dynamic_cast<T*>(gui->ScreenManager()->ActualScreen());
    }
    // Waits for the buttons to come, as a player would.
    static void Settle() { Engine::RunFor(2.0); }
    static int Gems() { return StatisticsManager::Instance()->GemsCount().Value(); }
    static int Level() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }
    static int Calls(const char* name) { return Plovix::recorder().CallCount(name); }
    // Gives the whole recorded line of the last gem income, not the place alone, so callers search
    // in it. Without such an event it is empty and the search fails.
    std::string LastIncomePlace() const {
        const auto* income = Plovix::recorder().LastEvent("hard_income");
        return income ? income->Line() : "";
    }
    // Decides how rewarded ads end. The settings are read, changed and written back so that the
    // others keep their values. Ten frames of showing leave time to tap other buttons while the ad
    // is open.
    static void AdsWatched(bool watched) {
        engine::sdk::SdkSettings settings = Plovix::settings();
        settings.rewardedSuccess = watched;
        settings.adShowFrames = 10;
        Plovix::setSettings(settings);
    }

    CountingRestaurant* restaurant = nullptr;
};

TEST_F(DayResultTest, TheDaysEarningsAndTheirMultipliedSumShow) {
    auto* screen = Show<DayResultScreen>(ScreenType::DayResult);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->earnedCashCountLabel->GetText(), "16");
    EXPECT_EQ(screen->collectXButtonMultiplierLabels.front()->GetText(), "X3");
    EXPECT_EQ(screen->collectXButtonLabels.front()->GetText(), "48");
    // One icon for each of the three level results.
    EXPECT_EQ(screen->dayResultPanel->Icons().size(), 3u);
    // Days are counted from zero inside and from one on the label.
    EXPECT_EQ(screen->dayNumberLabel->GetText(), "1");
}

TEST_F(DayResultTest, AWatchedAdPaysTheMultipliedSumOnlyAndLeadsOnOnce) {
    AdsWatched(true);
    auto* screen = Show<DayResultScreen>(ScreenType::DayResult);
    Settle();
    Tap(screen->collectXButton.Get());
    // While the ad shows, neither the claim again nor No acts.
    Tap(screen->noButton.Get());
    Tap(screen->collectXButton.Get());
    EXPECT_EQ(Calls("showRewarded"), 1);
    // Long enough for the ad to close, the gems to land and the screen to lead on.
    Engine::RunFor(3.0);
    // The multiplied sum replaces the plain one: 48, not 16 + 48 = 64.
    EXPECT_EQ(Gems(), 48);
    EXPECT_NE(LastIncomePlace().find("day_result_screen"), std::string::npos);
    EXPECT_EQ(Calls("showInterstitial"), 0);
    EXPECT_EQ(Level(), 3) << "exactly one level on";
    EXPECT_EQ(restaurant->nextCustomers, 1);
    // An input holder left behind would keep the player from touching anything afterwards.
    EXPECT_TRUE(gui->InputHolders().empty());
}

TEST_F(DayResultTest, NoPaysTheEarningsAsksForTheInterstitialAndTheTutorialStepWent) {
    // Shown by hand instead of through Show, which would clear the tutorial event that is sent
    // while the screen opens.
    gui->ScreenManager()->ShowScreen(ScreenType::DayResult, nullptr, nullptr);
    Engine::RunFor(0.1);
    const std::vector<std::string> steps = Events("tutor_step");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_NE(steps[0].find("[33,0,"), std::string::npos) << steps[0];
    auto* screen = dynamic_cast<DayResultScreen*>(gui->ScreenManager()->ActualScreen());
    Settle();
    Tap(screen->noButton.Get());
    // The second tap must change nothing; a double payment would give 32 gems and level 4.
    Tap(screen->noButton.Get());
    Engine::RunFor(3.0);
    EXPECT_EQ(Gems(), 16);
    const auto* ad = Plovix::recorder().LastCall("showInterstitial");
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->args.front(), "ad_interstitial_level_complete");
    EXPECT_EQ(Level(), 3);
    EXPECT_TRUE(ResultScreen::IsDayResultScreenShown);
}

TEST_F(DayResultTest, ADeclinedAdLeavesTheScreenAsItWas) {
    AdsWatched(false);
    auto* screen = Show<DayResultScreen>(ScreenType::DayResult);
    Settle();
    Tap(screen->collectXButton.Get());
    Engine::RunFor(1.0);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Level(), 2);
    // The player can still choose after the failed ad, so the No button below pays the plain 16.
    EXPECT_TRUE(screen->IsDeciding());
    Tap(screen->noButton.Get());
    Engine::RunFor(3.0);
    EXPECT_EQ(Gems(), 16);
}

TEST_F(DayResultTest, AMultiplierBelowOneCountsAsOne) {
    // Taken literally, a zero would turn the claim into 16 * 0 = 0 gems. The screen uses 1
    // instead, which gives 16.
    GameSettings::Instance()->gemsRewardMultiplier = 0;
    // The capture has to exist before the screen does, since the warning is logged while it is
    // being shown.
    engine::LogCapture logs;
    auto* screen = Show<DayResultScreen>(ScreenType::DayResult);
    EXPECT_EQ(screen->collectXButtonLabels.front()->GetText(), "16");
    EXPECT_EQ(screen->collectXButtonMultiplierLabels.front()->GetText(), "X1");
    EXPECT_TRUE(logs.Has(engine::LogLevel::Warning, "Day result: reward multiplier 0 counts as 1"));
}

TEST_F(DayResultTest, WithoutACurrencyTheDayLeadsOnAtOnce) {
    GameSettings::Instance()->dayResultScreenCurrencyType = CurrencyType::None;
    auto* screen = Show<DayResultScreen>(ScreenType::DayResult);
    Settle();
    Tap(screen->noButton.Get());
    // Nothing is paid, so there is no flight to wait for: the level has moved on without running
    // the engine after the tap.
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Calls("showInterstitial"), 1);
}

// Makes the finished day a fish day whose reward is a pack from the shop catalog.
class EventDayResultTest : public DayResultTest {
protected:
    void SetUp() override {
        DayResultTest::SetUp();
        schedule->randomData.recipeDaysSets[0].dayEventType = DayEventType::FishDay;
        // Initialize runs after the event type is set, so the schedule is prepared with the event
        // in it.
        schedule->randomData.Initialize();
        DayRecipeManager* days = static_cast<DayRecipeManager*>(
            engine::Assets::RegisterAsset("DayRecipeManager", std::make_unique<DayRecipeManager>()));
        DayEventInfo fish;
        fish.dayEventType = DayEventType::FishDay;
        fish.eventName = "day_event_fish_day";
        // Rewards name shop items by id; this one is found as the pack added to the catalog below.
        fish.rewardItems = {"500"};
        days->dayEventInfos = {fish};
        pack = catalog->Add<GemsShopItem>("500");
        pack->gemsCount = 50;
        pack->consumable = true;
    }
    GemsShopItem* pack = nullptr;
};

TEST_F(EventDayResultTest, AWatchedAdPaysThePackAndTheEarningsWithInputBackOnlyOnceBothLanded) {
    AdsWatched(true);
    auto* screen = Show<DayResultScreenEvent>(ScreenType::DayResultEvent);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleLabel->GetText(), "Fish Day");
    Settle();
    EXPECT_EQ(screen->CurrentGetRewardButton(), screen->collectXButton2.Get());
    EXPECT_EQ(screen->collectGemsCounts.front()->GetText(), "50");
    Tap(screen->collectXButton2.Get());
    bool lockedWhileFlying = false;
    // Steps frame by frame, for at most 240 frames, because the moment between the two landings is
    // what matters. The loop ends once 50 + 16 = 66 gems are there.
    for (int frame = 0; frame < 240 && Gems() < 66; ++frame) {
        Engine::Step();
        lockedWhileFlying = lockedWhileFlying || !gui->InputHolders().empty();
        // A balance of exactly 50 or 16 means that one credit has landed and the other is still on
        // its way. Input must stay held until then, whichever lands first.
        if (Gems() == 50 || Gems() == 16) {
            EXPECT_FALSE(gui->InputHolders().empty()) << "one flight still flies";
        }
    }
    EXPECT_TRUE(lockedWhileFlying);
    EXPECT_EQ(Gems(), 66);
    Engine::RunFor(1.0);
    EXPECT_TRUE(gui->InputHolders().empty());
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Calls("showInterstitial"), 0);
}

TEST_F(EventDayResultTest, ACreditThatLandsAfterTheScreenIsGoneStillPays) {
    auto* screen = Show<DayResultScreenEvent>(ScreenType::DayResultEvent);
    Settle();
    Tap(screen->noButton.Get());
    // The choice must have been accepted before the screen is destroyed, otherwise no credit would
    // be under way.
    ASSERT_TRUE(screen->HasLedOn());
    // The payment does not depend on the screen and still lands, while the step to the next level
    // does and is dropped.
    engine::DestroyImmediate(screen->GetGameObject());
    Engine::RunFor(3.0);
    EXPECT_EQ(Gems(), 16);
    EXPECT_TRUE(gui->InputHolders().empty());
    EXPECT_EQ(Level(), 2) << "what was to follow the screen went with it";
}

TEST_F(EventDayResultTest, NoPaysOnlyTheEarnings) {
    auto* screen = Show<DayResultScreenEvent>(ScreenType::DayResultEvent);
    Settle();
    Tap(screen->noButton.Get());
    Engine::RunFor(3.0);
    EXPECT_EQ(Gems(), 16);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Calls("showInterstitial"), 1);
}

TEST_F(EventDayResultTest, ADayWithoutARewardItemOffersNoClaim) {
    // SetUp has registered this manager, so the event stays in place and only its reward is taken
    // away.
    DayRecipeManager::Instance()->dayEventInfos[0].rewardItems.clear();
    auto* screen = Show<DayResultScreenEvent>(ScreenType::DayResultEvent);
    Settle();
    EXPECT_EQ(screen->CurrentGetRewardButton(), nullptr);
    EXPECT_FALSE(screen->collectXButton->Button()->IsInteractable());
    EXPECT_FALSE(screen->collectXButton2->Button()->IsInteractable());
    // The tap is made although the button is disabled, to show that no ad is asked for.
    Tap(screen->collectXButton2.Get());
    EXPECT_EQ(Calls("showRewarded"), 0);
    Tap(screen->noButton.Get());
    Engine::RunFor(3.0);
    EXPECT_EQ(Gems(), 16);
}

}  // namespace
}  // namespace kitchen
