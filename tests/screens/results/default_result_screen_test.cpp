/*
 * Drives the level result screen through its two stages and checks coins, button timing, the
 * rate-us prompt and the way it leads on. The director double stands in for the restaurant: it
 * counts requested customers and builds the content room, while coin flights are recorded instead
 * of animated. A test shows the screen for a chosen level, leaves stage one through the next-stage
 * button or collect-x, and waits until a stage-two button takes input before clicking it.
 * Settings, progression and the recipe schedule are shared singletons, so tests set them before
 * showing the screen. Waits are given in frames, at 60 to the second.
 */
#include "screens/results/default_result_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/content_room_templates.h"
#include "core/config/plovix_game_config.h"
#include "core/day/day_recipe_manager.h"
#include "core/day/day_progress_controller.h"
#include "core/game/game_manager.h"
#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/recipes/recipe_day_set.h"
#include "core/recipes/recipe_manager.h"
#include "core/settings/game_settings.h"
#include "economy/rewards/progression_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/menu/rate_us_popup_new.h"
#include "screens/results/default_result_screen_driver.h"
#include "tests/screens/results/game_ui_fixture.h"
#include "tests/support/autoplay_ledger.h"
#include "tests/screens/results/result_ui_fixture.h"
#include "world/content/content_room.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::sdk::Plovix;
using Path = DefaultResultScreen::Path;

// AdAnswers sets the outcome of the collect-x ad under this name.
constexpr const char* kCollectX = "ad_rewarded_collect_x_level_result";

// A director without a level or a line: the screen plays its panels and
// asks for the next customer; the content room is the authored one.
class DirectorDouble : public engine::Component, public IRestaurant {
public:
    void ShowNewCustomer() override { ++customers; }
    // Returns null when the test wants no room or when the authored prefab can't be created.
    // Otherwise the room is initialized with this director before anyone gets it, and a reference
    // is kept so that a test can follow it.
    ContentRoom* CreateContentRoom() override {
        if (!withRoom) return nullptr;
        GameObject* made = engine::Instantiate(engine::Assets::Load<GameObject>(content::kContentRoomPath));
        room = made ? made->GetComponent<ContentRoom>() : nullptr;
        if (room) room->Initialize(this);
        return room.Get();
    }
    int customers = 0;
    bool withRoom = true;
    // A Ref turns false once its object is destroyed, which a raw pointer would not, so tests can
    // wait for the room to go.
    engine::Ref<ContentRoom> room;
};

class DefaultResultScreenTest : public testing::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        director = GameObject::Create("Director")->AddComponent<DirectorDouble>();
        // The game manager has to know the restaurant before the first step, when components start
        // up.
        GameObject::Create("Game")->AddComponent<GameManager>()->restaurant = director;
        Engine::Step();
        // Customers asked for during startup are dropped from the count.
        director->customers = 0;
        PlovixGameConfig config;
        // 1 asks for the full second stage; RewardOnlyPathMovesOnByItself sets 0 to get the short
        // one.
        config.showResultScreen = 1;
        Plovix::setGameConfig(config);
        // The coin flight is recorded instead of flown.
        coins = GameObject::Create("Flights")->AddComponent<testing::RecordingCollectEffect>();
        // With the recorder in place of the real effect, tests can read the value a flight
        // carried.
        GUIManager::Instance()->ScreenManager()->coinsCollectEffect = coins;
    }
    // The level just played paid base coins.
    DefaultResultScreen* Show(int base = 100, int level = 1) {
        // The level decides what the screen offers and where it leads, so it is set before the
        // screen is shown.
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(level);
        DayProgressController::SetLevelResultData(0, {CustomerReactionType::Happy, base});
        CustomUI::ScreenManager* screens = GUIManager::Instance()->ScreenManager();
        // Remembers the old screen so that the wait below can tell the new one from it. When a
        // test shows the result screen twice, both have the same type and only the object differs.
        const engine::Ref<CustomUI::Screen> before(screens->ActualScreen());
        GUIManager::ShowScreen(CustomUI::ScreenType::DefaultResultScreen, nullptr, nullptr);
        // A screen shown before hides first.
        Engine::RunUntil([&] { return screens->ActualScreen() && screens->ActualScreen() != before.Get(); }, 120);
        return dynamic_cast<DefaultResultScreen*>(screens->ActualScreen());
    }
    // True as soon as one stage-one button is both visible and clickable; the check on visibility
    // alone would count a button that still refuses taps.
    static bool StageButtonShown(const DefaultResultScreen& screen) {
        for (const auto& b : screen.nextScreenStageButtons)
            if (b && b->GetGameObject()->ActiveInHierarchy() && b->Button()->IsInteractable()) return true;
        return false;
    }
    // The prompt's object can exist while it is closed, so an inactive one counts as no prompt.
    static RateUsPopupNew* Prompt() {
        auto* prompt = dynamic_cast<RateUsPopupNew*>(GUIManager::Instance()->ScreenManager()->rateUsPopup.Get());
        return prompt && prompt->GetGameObject()->ActiveInHierarchy() ? prompt : nullptr;
    }

    DirectorDouble* director = nullptr;
    testing::RecordingCollectEffect* coins = nullptr;
};

TEST_F(DefaultResultScreenTest, CollectXPaysTheExtraOnceAndTheFlightCarriesTheWhole) {
    GameSettings::Instance()->collectXReward = 3;
    AdAnswers(kCollectX, true);
    SetCoins(1000);
    DefaultResultScreen* screen = Show(100);
    ASSERT_NE(screen, nullptr);
    // The panel shows the whole multiplied sum at once: 100 * 3 = 300.
    EXPECT_EQ(screen->CurrentScreenInfo()->coinsRewardPanel->coinsCountLabel->GetText(), "+300");
    // A click is only meaningful once the button has come in; 600 frames are the limit of the
    // wait.
    ASSERT_TRUE(Engine::RunUntil([&] { return screen->collectXButton->Button()->IsInteractable(); }, 600));
    screen->ProcessCollectXButtonClick();
    screen->NextScreenStageButton_OnClick();  // ignored while the ad shows
    EXPECT_FALSE(screen->IsStageOneLeft());
    ASSERT_TRUE(AdsClosed(1));
    Engine::Step(2);
    EXPECT_TRUE(screen->IsStageOneLeft());
    // Only the extra is credited here: 300 - 100 = 200, so 1000 becomes 1200. The base 100 is not
    // part of this payment.
    EXPECT_EQ(Coins(), 1200);
    const auto* income = Plovix::recorder().LastEvent("soft_income");
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->data.value("place", ""), "result_screen");
    EXPECT_EQ(income->data.value("amount", 0), 200);
    ASSERT_TRUE(Engine::RunUntil([&] { return !coins->flights.empty(); }, 200));
    // The flight shows the full 300 although the balance moved by 200.
    EXPECT_EQ(coins->flights[0].value, 300);
    // A second claim after the payment must neither open another ad nor pay again.
    screen->ProcessCollectXButtonClick();
    // Two more seconds give the stage-one buttons time to appear, if they were still going to.
    Engine::Step(120);
    EXPECT_EQ(Plovix::recorder().CallCount("showRewarded"), 1);
    EXPECT_FALSE(StageButtonShown(*screen)) << "the stage-one buttons never come after collect-x";
}

TEST_F(DefaultResultScreenTest, StageOneButtonsComeAtTheLaterOfTheirDelayAndTheCoinPanels) {
    GameSettings::Instance()->nextResultScreenStageButtonShowDelay = 5.0f;
    DefaultResultScreen* screen = Show();
    ASSERT_NE(screen, nullptr);
    // 5 seconds are 300 frames, so after 290 the buttons must still be away, and they must come
    // within the next 60.
    Engine::Step(290);
    EXPECT_FALSE(StageButtonShown(*screen));
    ASSERT_TRUE(Engine::RunUntil([&] { return StageButtonShown(*screen); }, 60)) << "at 5 s";
    // With no delay of its own, the button has to wait for the coin panel. The check is made 10
    // frames before the panel's time.
    GameSettings::Instance()->nextResultScreenStageButtonShowDelay = 0.0f;
    screen = Show();
    Engine::Step(static_cast<int>(screen->coinsRewardPanelShowDelay * 60.0f) - 10);
    EXPECT_FALSE(StageButtonShown(*screen)) << "never before the coin panel's time";
}

TEST_F(DefaultResultScreenTest, RateUsOpensOnceFromItsOrderAndIsStored) {
    // Levels count from zero, so level 4 is the fifth order. Level 3, tried first, is one too
    // early.
    GameSettings::Instance()->rateUsPopupLevel = 4;
    DefaultResultScreen* early = Show(100, 3);
    early->NextScreenStageButton_OnClick();
    Engine::Step(2);
    EXPECT_EQ(Prompt(), nullptr) << "before order 5";

    DefaultResultScreen* screen = Show(100, 4);
    screen->NextScreenStageButton_OnClick();
    Engine::Step(2);
    RateUsPopupNew* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    // The second stage waits behind the prompt and starts only after it is closed, which is
    // checked further down.
    EXPECT_FALSE(screen->IsSecondStageStarted());
    prompt->OnCloseClick();
    EXPECT_EQ(Prompt(), nullptr);
    // Closing is enough to store the flag; the player need not rate. The stored flag is what keeps
    // the prompt away at level 5.
    EXPECT_TRUE(CustomPrefs::GetBool("isRateUs", false));
    EXPECT_EQ(Plovix::recorder().CallCount("showCustomRateAppPopup"), 1);
    ASSERT_TRUE(Engine::RunUntil([&] { return screen->IsSecondStageStarted(); }, 60));

    DefaultResultScreen* later = Show(100, 5);
    later->NextScreenStageButton_OnClick();
    Engine::Step(2);
    EXPECT_EQ(Prompt(), nullptr) << "once per installation";
}

// The first level of the authored schedule that matches: the day's last
// recipe or not, unlocking equipment or not, on a day with an event or not.
int FirstLevel(bool dayEnds, bool unlocks, bool eventDay = false) {
    // Walks the levels from 0 and compares each with the one after it. A level ends its day when
    // the next falls on another day: with three levels in the first day, level 2 gives day 0 and
    // level 3 gives day 1.
    RecipeManager* recipes = RecipeManager::Instance();
    for (int level = 0; level < 60; ++level) {
        // Declared inside the loop so that results from one level can't pass for those of the
        // next.
        int day = 0, nextDay = 0;
        const IRecipeDaySet* set = nullptr;
        std::shared_ptr<IRecipe> recipe;
        recipes->CalculateRecipeData(level, day, set, recipe, true);
        std::shared_ptr<IRecipe> none;
        const IRecipeDaySet* next = nullptr;
        recipes->CalculateRecipeData(level + 1, nextDay, next, none, false);
        const DayEventInfo* event = nullptr;
        // Each condition compares a fact about the level with what the caller asked for, so a
        // single mismatch skips the level. Levels without a set or a recipe are skipped before the
        // recipe is read.
        if (!set || !recipe || (nextDay != day) != dayEnds ||
            (recipe->UnlockedItem() != ContentItem::ContentItemType::None) != unlocks ||
            DayRecipeManager::Instance()->TryGetDayEvent(set->DayEventType(), event) != eventDay)
            continue;
        return level;
    }
    // Marks the test as failed but lets it run on with level 0, since a fatal assertion can't be
    // used in a function that returns a value.
    ADD_FAILURE() << "no such level in the schedule";
    return 0;
}

const CustomUI::Screen* Shown() { return GUIManager::Instance()->ScreenManager()->ActualScreen(); }

// There can be moments without an actual screen, so the null check comes first and the answer is
// then false.
bool Showing(CustomUI::ScreenType type) { return Shown() && Shown()->currentScreenType == type; }

TEST_F(DefaultResultScreenTest, TheDaysLastRecipeLeadsToItsResultWithoutTheInterstitial) {
    // No reward on the bar: the next-level button is the way on.
    ProgressionManager::Instance()->mainItemInfos.clear();
    // Both lists have to be empty, or a reward could take the place of the next-level button.
    ProgressionManager::Instance()->cycleItemInfos.clear();
    struct Case {
        int level;
        bool dayEnds;
    };
    // Neither level unlocks equipment, so the two cases differ only in whether the day ends.
    for (const Case& c : {Case{FirstLevel(false, false), false}, Case{FirstLevel(true, false), true}}) {
        // The interstitial count at the end of the loop has to belong to this case alone.
        Plovix::recorder().Clear();
        DefaultResultScreen* screen = Show(100, c.level);
        EXPECT_FALSE(screen->IsDeliveryAvailable()) << c.level;
        EXPECT_FALSE(screen->deliveryButton->GetGameObject()->ActiveSelf()) << c.level;
        screen->NextScreenStageButton_OnClick();
        ASSERT_TRUE(Engine::RunUntil([&] { return screen->nextLevelButton->Button()->IsInteractable(); }, 600));
        engine::LogCapture log;
        screen->NextLevelButton_OnClick();
        // The repeated click must not lead on a second time.
        screen->NextLevelButton_OnClick();
        EXPECT_EQ(screen->LedTo(), c.dayEnds ? Path::DayResult : Path::NextLevel) << c.level;
        const int before = director->customers;
        // The day's result screen, or the next day at once when there is none.
        ASSERT_TRUE(Engine::RunUntil(
            [&] { return director->customers > before || Showing(CustomUI::ScreenType::DayResult); }, 120))
            << c.level;
        // Half a second more, in which a second customer request would show up.
        Engine::Step(30);
        // At most one, not exactly one: when the day's result screen comes, no customer has to be
        // asked for yet.
        EXPECT_LE(director->customers, before + 1) << "the screen leads on once";
        // The interstitial belongs to the step to the next level. At the end of a day it is left
        // out here.
        EXPECT_EQ(Plovix::recorder().CallCount("showInterstitial") > 0, !c.dayEnds) << c.level;
    }
}

// An unlocking recipe offers the delivery in place of the next level. The
// room follows behind a fade, without the coin counter; once its item is
// collected the room goes and the game leads on as the day asks, without
// the interstitial.
TEST_F(DefaultResultScreenTest, AnUnlockingRecipeDeliversInTheRoomAndThenLeadsOnAsTheDayAsks) {
    ProgressionManager::Instance()->mainItemInfos.clear();
    // Without a reward to complete, the delivery button is the way out of the second stage.
    ProgressionManager::Instance()->cycleItemInfos.clear();
    // The authored schedule unlocks only with a day's last recipe: a
    // recipe in the middle of the first day is made to unlock the pan.
    const int midDay = FirstLevel(false, false);
    // after is the screen expected once the room has gone, and unlockMidDay says whether the
    // mid-day recipe is made to unlock something in this case.
    struct Case {
        const char* name;
        int level;
        bool unlockMidDay;
        CustomUI::ScreenType after;  // CustomerScreen: the next order
    };
    // The levels are looked up before the loop edits the schedule, because an edit changes which
    // levels FirstLevel matches.
    const Case cases[] = {
        {"mid-day", midDay, true, CustomUI::ScreenType::CustomerScreen},
        {"day's last", FirstLevel(true, true), false, CustomUI::ScreenType::DayResult},
        {"event day's last", FirstLevel(true, true, true), false, CustomUI::ScreenType::DayResultEvent},
    };
    // A reference into the live schedule, so that the edits below take effect in the recipe
    // manager.
    auto& slots = RecipeManager::Instance()->randomData.recipeDaysSets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int day = 0;
        const IRecipeDaySet* set = nullptr;
        std::shared_ptr<IRecipe> none;
        RecipeManager::Instance()->CalculateRecipeData(midDay, day, set, none, false);
        ASSERT_LT(static_cast<size_t>(day), slots.size());
        // midDay also serves as the position within the day, which works because it lies in the
        // first day, where both count from zero. The later cases write None back, so the first
        // case's pan doesn't stay in the schedule.
        slots[static_cast<size_t>(day)].recipes[static_cast<size_t>(midDay)].unlockedItem =
            c.unlockMidDay ? ContentItem::ContentItemType::FryingPan : ContentItem::ContentItemType::None;
        Plovix::recorder().Clear();
        DefaultResultScreen* screen = Show(100, c.level);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsDeliveryAvailable());
        // The delivery replaces the next-level button; the two are not offered side by side.
        EXPECT_FALSE(screen->nextLevelButton->GetGameObject()->ActiveSelf());
        screen->NextScreenStageButton_OnClick();
        ASSERT_TRUE(Engine::RunUntil([&] { return screen->deliveryButton->Button()->IsInteractable(); }, 600));
        const int before = director->customers;
        screen->DeliveryButton_OnClick();
        // A repeated click must not start a second delivery.
        screen->DeliveryButton_OnClick();
        EXPECT_EQ(screen->LedTo(), Path::Delivery);
        // Clears a room left from the case before, so that the wait can end only with a new one.
        director->room = nullptr;
        ASSERT_TRUE(Engine::RunUntil([&] { return static_cast<bool>(director->room); }, 120)) << "behind the fade";
        // Keeps its own reference to this room, which turns false when the room is destroyed.
        const engine::Ref<ContentRoom> room = director->room;
        EXPECT_FALSE(GUIManager::CoinsCounter()->GetGameObject()->ActiveSelf()) << "no counter in the room";
        // The box can be opened only after it has been shown, and the reward collected only after
        // it has opened, so each state is waited for before the next call.
        ASSERT_TRUE(Engine::RunUntil([&] { return room->CurrentState().Value() == ContentRoom::State::ContentBoxShown; },
                                     600));
        EXPECT_TRUE(Showing(CustomUI::ScreenType::ContentUnlockScreen));
        EXPECT_EQ(director->customers, before) << "nothing leads on before the item is collected";
        room->OpenCurrentContentBox();
        ASSERT_TRUE(Engine::RunUntil([&] { return room->CurrentState().Value() == ContentRoom::State::ContentBoxOpened; },
                                     600));
        room->CollectReward();
        ASSERT_TRUE(Engine::RunUntil([&] { return !room; }, 600)) << "the room goes after the delivery";
        // One second for the follow-up screen to come, or for an extra customer request to be
        // noticed.
        Engine::Step(60);
        // A delivery in the middle of a day goes straight to the next order; one at the end goes
        // to the day's result, in its event form on an event day.
        if (c.after == CustomUI::ScreenType::CustomerScreen) {
            EXPECT_EQ(director->customers, before + 1) << "the next order, once";
            EXPECT_TRUE(GUIManager::CoinsCounter()->GetGameObject()->ActiveSelf()) << "the counter is back";
        } else {
            EXPECT_TRUE(Showing(c.after)) << EnumToString(Shown() ? Shown()->currentScreenType : c.after);
        }
        // This holds for the mid-day case too, where the plain next-level button would have shown
        // one.
        EXPECT_EQ(Plovix::recorder().CallCount("showInterstitial"), 0);
    }
}

TEST_F(DefaultResultScreenTest, WithoutARoomTheDeliveryLeadsOnWithAWarning) {
    ProgressionManager::Instance()->mainItemInfos.clear();
    ProgressionManager::Instance()->cycleItemInfos.clear();
    // CreateContentRoom now returns null, and the delivery has to get along without a room instead
    // of getting stuck.
    director->withRoom = false;
    // The level ends its day, so the way on is the day's result, just as after a real delivery.
    DefaultResultScreen* screen = Show(100, FirstLevel(true, true));
    screen->NextScreenStageButton_OnClick();
    ASSERT_TRUE(Engine::RunUntil([&] { return screen->deliveryButton->Button()->IsInteractable(); }, 600));
    engine::LogCapture log;
    screen->DeliveryButton_OnClick();
    ASSERT_TRUE(Engine::RunUntil([] { return Showing(CustomUI::ScreenType::DayResult); }, 120));
    EXPECT_TRUE(log.HasSubstring("no content room to deliver in"));
}

// With the full stage two, a reward that the level completes is the way on:
// neither the next-level nor the delivery button comes, and the screen
// leads on half a second after the reward was declined or taken.
TEST_F(DefaultResultScreenTest, ACompletedRewardLeadsOnHalfASecondAfterTheChoiceWithoutTheButtons) {
    ProgressionManager* progression = ProgressionManager::Instance();
    // With the list of settings empty, the bar is meant to move by the single amount set below,
    // whatever the level.
    progression->progressionSettingsInfo.progressionSettings.clear();
    GameSettings::Instance()->progressionPerLevel = 10.25f;  // one level fills the bar
    AdAnswers("ad_rewarded_progression_reward", true);
    struct Case {
        const char* name;
        int level;
        bool getIt;
        Path way;
    };
    const Case cases[] = {
        {"no-thanks, next level", FirstLevel(false, false), false, Path::NextLevel},
        {"get-it, delivery", FirstLevel(true, true), true, Path::Delivery},
    };
    // Grown in and taking taps (a button waiting to show stands at scale 0).
    const auto up = [](const engine::Ref<UIAnimatedButtonWrapper>& b) {
        // Three conditions together: active, clickable and scaled up. A waiting button can already
        // be active and clickable at scale 0, so the first two would report it too early.
        return b && b->GetGameObject()->ActiveInHierarchy() && b->Button()->IsInteractable() &&
               b->GetGameObject()->GetTransform()->GetLocalScale().x > 0.01f;
    };
    // Declining and taking the reward are tried with different ways on, so both the next-level and
    // the delivery button are shown to stay away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has moved the bar, so each one starts again from the same value.
        progression->SetCurrentProgressionValue(0.5f);
        DefaultResultScreen* screen = Show(100, c.level);
        ASSERT_NE(screen, nullptr);
        screen->NextScreenStageButton_OnClick();
        NewSkinProgress* panel = screen->newSkinProgress.Get();
        ASSERT_NE(panel, nullptr);
        // Sampled in each frame of both waits and never reset within a case, so a button that came
        // and went again is noticed as well.
        bool buttonCame = false;
        const engine::Ref<UIAnimatedButtonWrapper> choice = c.getIt ? panel->getItButton : panel->noThanksButton;
        ASSERT_TRUE(Engine::RunUntil(
            [&] {
                buttonCame = buttonCame || up(screen->nextLevelButton) || up(screen->deliveryButton);
                return up(choice);
            },
            900));
        if (c.getIt)
            panel->OnGetItClick();
        else
            panel->OnNoThanksClick();
        // The panel finishes once its hide has played (and a taken reward's ad has closed).
        const int finishFrames = panel->hideRewardAnimation
                                     ? static_cast<int>(panel->hideRewardAnimation->Duration() * 60.0f)
                                     : 0;
        // Counts from the player's choice until the screen leads on, one per check of the wait.
        int frames = 0;
        ASSERT_TRUE(Engine::RunUntil(
            [&] {
                ++frames;
                buttonCame = buttonCame || up(screen->nextLevelButton) || up(screen->deliveryButton);
                return screen->HasLedOn();
            },
            600));
        EXPECT_FALSE(buttonCame);
        EXPECT_EQ(screen->LedTo(), c.way);
        // Half a second is 30 frames, and 2 are allowed for rounding. If the hide animation took 1
        // second, the screen could lead on from frame 60 + 28 = 88 at the earliest.
        EXPECT_GE(frames, finishFrames + 28) << "half a second after the panel finished";
        // The upper limit, 94 frames in the same example, applies only without an ad; a taken
        // reward also waits for its ad to close.
        if (!c.getIt) {
            EXPECT_LE(frames, finishFrames + 34);
        }
    }
}

// A run's context that keeps the notes and always makes the same choice.
class ContextDouble : public AutoplayContext {
public:
    // The fixed choice makes a run repeatable, so the expected notes can be written down in
    // advance.
    explicit ContextDouble(int choice) : choice(choice) {}
    AutoplayFinger& Finger() override { return finger; }
    // Each note gets a separator in front, which is why the expected texts begin with " | ".
    void Note(const std::string& text) override { notes += " | " + text; }
    void Write(const std::string&) override {}
    bool Once(const std::string&) override { return true; }
    // The remainder keeps the choice within the options: choice 1 picks index 1 of 2 or of 3, and
    // choice 0 picks the first. With one option or none the answer is 0, which also avoids
    // dividing by zero.
    int Choose(int count) override { return count > 1 ? choice % count : 0; }
    int LevelsLeft() const override { return 1; }
    AutoplayFinger finger;
    int choice = 0;
    std::string notes;
};

// Adds nothing of its own; it exists so that the driver's coroutine has a component to run on.
class RoutineHost : public engine::Component {};

// The driver plays the screen through touches as the run chooses: the
// collect-x ad or the next button, a star and rate or close, get-it or
// no-thanks, an offer it can afford, and the next level. It notes each
// credit with its place and each purchase, so the notes account for what
// the balance moved by, and it notes where the screen led.
TEST_F(DefaultResultScreenTest, TheDriverPlaysThroughTouchesByTheRunsChoicesAndItsNotesAccountForTheCoins) {
    AdAnswers(kCollectX, true);
    AdAnswers("ad_rewarded_progression_reward", true);
    ProgressionManager* progression = ProgressionManager::Instance();
    progression->progressionSettingsInfo.progressionSettings.clear();
    // said lists the texts that must be in the notes and unsaid those that must not. Both are
    // searched for as parts, so their order in the notes is not checked.
    struct Case {
        const char* name;
        int choice;
        ResultScreenType layout;
        float perLevel;  // 10.25 completes the bar's reward in one level
        std::vector<std::string> said;
        std::vector<std::string> unsaid;
    };
    // Choice 0 takes the first option at each decision and choice 1 the second. The third case
    // moves the bar by 0, so no reward is completed and the offers layout is played through to the
    // next-level button.
    const Case cases[] = {
        {"ad, rate, get-it", 0, ResultScreenType::Default, 10.25f,
         {" | collect-x result_screen +200", ", rate", " | progress reward get-it ", " | result next level"},
         {" | offer "}},
        {"next, close, no-thanks", 1, ResultScreenType::Default, 10.25f,
         {", close", " | progress reward no-thanks ", " | result next level"}, {"collect-x"}},
        {"an offer and the collect panel's ad, then the next-level button", 0, ResultScreenType::SkinsOffer, 0.0f,
         {" | offer ", " | collect-x result_screen +200", " | result next level"}, {"progress reward"}},
    };
    const int level = FirstLevel(false, false);
    // The prompt's level equals the level played, so the prompt is due in each case.
    GameSettings::Instance()->rateUsPopupLevel = level;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSettings::Instance()->resultScreenType = c.layout;
        GameSettings::Instance()->progressionPerLevel = c.perLevel;
        progression->SetCurrentProgressionValue(0.5f);
        // An earlier case has answered the prompt, and the stored answer would suppress it from
        // then on.
        CustomPrefs::SetBool("isRateUs", false);
        // Enough coins for the driver to find an offer it can afford.
        SetCoins(100000);
        const int before = Coins();
        const int customers = director->customers;
        DefaultResultScreen* screen = Show(100, level);
        ASSERT_NE(screen, nullptr);
        DefaultResultScreenDriver driver;
        ContextDouble context(c.choice);
        auto* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
        // The driver and the context are locals of this pass, so the loop stays in it until the
        // screen has led on. The frames run by the wait below carry the routine forward.
        host->StartCoroutine(driver.Play(*screen, context));
        // A full minute of frames, since the driver waits for animations and ads along the way.
        // The notes are printed on failure to show how far it came.
        ASSERT_TRUE(Engine::RunUntil([&] { return director->customers > customers; }, 60 * 60)) << context.notes;
        Engine::Step(30);
        for (const std::string& part : c.said) EXPECT_NE(context.notes.find(part), std::string::npos) << context.notes;
        for (const std::string& part : c.unsaid) EXPECT_EQ(context.notes.find(part), std::string::npos) << context.notes;
        EXPECT_NE(context.notes.find(" | rate-us "), std::string::npos) << context.notes;
        // The ledger adds up the coins named in the notes. If the only entry were the +200 of
        // collect-x, 100000 would have to become 100200; a credit or purchase left out of the
        // notes breaks the sum.
        EXPECT_EQ(Coins(), before + testing::LedgerOf({context.notes}).coins) << context.notes;
        EXPECT_EQ(director->customers, customers + 1);
        engine::Destroy(host->GetGameObject());
    }
}

TEST_F(DefaultResultScreenTest, RewardOnlyPathMovesOnByItself) {
    PlovixGameConfig config;
    // Without the full second stage there is no button to press after stage one.
    config.showResultScreen = 0;
    Plovix::setGameConfig(config);
    ProgressionManager::Instance()->mainItemInfos.clear();
    ProgressionManager::Instance()->cycleItemInfos.clear();
    const float before = ProgressionManager::Instance()->CurrentProgressionValue();
    DefaultResultScreen* screen = Show(100, 1);
    screen->NextScreenStageButton_OnClick();
    // Nothing is clicked after stage one is left, so the customer can only come from the screen
    // leading on by itself. Comparing with 0 works because SetUp has cleared the count.
    ASSERT_TRUE(Engine::RunUntil([&] { return director->customers > 0; }, 600));
    EXPECT_EQ(screen->LedTo(), Path::NextLevel);
    EXPECT_GT(ProgressionManager::Instance()->CurrentProgressionValue(), before) << "the bar still moves";
}

TEST_F(DefaultResultScreenTest, UnknownLayoutShowsTheDefaultOne) {
    // A value without a matching layout, as a setting could hold it. The screen has to fall back
    // to the Default layout instead of showing none.
    GameSettings::Instance()->resultScreenType = static_cast<ResultScreenType>(9);
    engine::LogCapture log;
    DefaultResultScreen* screen = Show(100);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentResultScreenType(), ResultScreenType::Default);
    EXPECT_TRUE(log.HasSubstring("the Default layout is shown"));
    // The fallback is complete: the panel of the Default layout is filled in, with three times the
    // base 100.
    EXPECT_EQ(screen->CurrentScreenInfo()->coinsRewardPanel->coinsCountLabel->GetText(), "+300");
}

}  // namespace
}  // namespace kitchen
