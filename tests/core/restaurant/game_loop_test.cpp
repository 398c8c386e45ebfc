// The whole game loop as a player sees it: boot through the loading scene,
// the order, a level played to its end only through touches, the result and
// the next order, and a second start that resumes the stored progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes.h"
#include "content/screen_drivers.h"
#include "content/stage_drivers.h"
#include "core/application/prefs_flush.h"
#include "core/config/plovix_game_config.h"
#include "core/day/day_progress_controller.h"
#include "core/game/game_manager.h"
#include "core/game_screen/game_screen_events.h"
#include "core/game_screen/next_button_stage_driver.h"
#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/screen_drivers.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/serialized_ingredients_queue.h"
#include "core/recipes/stages/drink_recipe_stage.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "screens/results/result_screen.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/application.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/file_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "screens/menu/customer_screen_driver.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::sdk::Plovix;
using CustomUI::ScreenType;

// A stage of any kind that counts the presses its tools get from the game
// screen while it runs; the next button ends it.
class PressedStage : public LevelStage {
public:
    LevelStageType kind = LevelStageType::None;
    LevelStageType StageType() const override { return kind; }
    // Shared by every instance: the fixture points it at its own map in SetUp and sets it back to
    // null in TearDown, and while it is null presses go uncounted.
    static inline std::map<LevelStageType, int>* presses = nullptr;
    // The next stage to finish never completes its finish, once.
    static inline bool stickOnce = false;

protected:
    void Awake() override {
        LevelStage::Awake();
        SetRating(std::make_shared<LevelStageRating>(kind));
    }
    // The listener is added before done() reports the start, so a press that comes as soon as the
    // stage runs is already counted.
    void StartStateInternal(ILevelStage*, std::function<void()> done) override {
        listener = GameScreenEvents::OnPointerDownEvent.Add(
            [this](engine::Vector3) {
                if (presses) ++(*presses)[kind];
            },
            this);
        done();
    }
    void FinishStateInternal(ILevelStage*, std::function<void()> done) override {
        // The listener goes first, on the sticking path too, so a stage stuck in its finish counts
        // no further presses.
        GameScreenEvents::OnPointerDownEvent.Remove(listener);
        // The exchange reads the flag and clears it in one step: the first stage to finish returns
        // without calling done(), and the next one, of whatever kind, finds false and completes.
        if (std::exchange(stickOnce, false)) return;
        done();
    }
    void ClearStateInternal(std::function<void()> done) override { done(); }

private:
    engine::ListenerId listener;
};

// Plays a pressed stage as a player would: one tap on the kitchen, then next.
class PressedStageDriver : public StageDriver {
public:
    // The first tap raises the pointer-down that the running stage counts, the second ends the
    // stage. The level test expects exactly one press for a kind, so the tap on the next button
    // must not reach the kitchen as a press of its own.
    engine::Routine Play(LevelStage&, AutoplayFinger& finger) override {
        co_await finger.Tap({540.0f, 1100.0f});
        co_await NextButtonStageDriver::TapNextButton(finger);
    }
};

// Used twice in Start, to register the level template and to link the level manager to it; the two
// have to agree or the link finds no template.
const std::string kLevelPath = "test/levels/pressed";

class GameLoopTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PressedStage::presses = &presses;
        folder = ScratchDataDirectory() / "game_loop";
        // Clearing the folder before Start makes each test begin as a new player with no
        // prefs.json. Only SetUp does this; Start leaves the folder alone so that a second start
        // can find the first one's progress.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when Start hands its path to the SDK. The 77 coins are the balance the tests
        // below count from.
        std::ofstream(folder / "remote.json") << R"({"startCoinsCount": 77, "progressionPerLevel": 3.5})";
        Start();
    }
    void TearDown() override {
        // The popup test registers its own drivers for the order screen and the message popup.
        // Registering the full set again keeps them from playing in the tests that follow.
        RegisterAllScreenDrivers();
        // The map is a member of the fixture and dies with it, while the static pointer would live
        // on.
        PressedStage::presses = nullptr;
        // A test that ends before any stage has finished would otherwise leave the flag set for
        // the first finish of the next test.
        PressedStage::stickOnce = false;
        Plovix::setRemoteConfigPath({});
        EngineTest::TearDown();
    }

    // One start of the game on the stored preferences: the SDK, the loading
    // scene, and the levels made of pressed stages of every kind.
    void Start() {
        // Opens the same prefs.json on each call. On the first start the file does not exist yet;
        // on the second it holds what the quit flushed.
        engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(folder / "prefs.json"));
        FlushPrefsOnLifecycle();
        Plovix::setRemoteConfigPath(folder / "remote.json");
        engine::sdk::SdkSettings settings;
        settings.initFrames = 8;
        Plovix::setSettings(settings);
        engine::sdk::PlovixConfiguration configuration;
        configuration.appKey = "testkey";
        configuration.setGameConfigType<PlovixGameConfig>();
        // The storage, the remote file and the settings are all in place by now, so the SDK starts
        // with them rather than having them changed under it.
        Plovix::init(configuration);

        content::RegisterScenes();
        // The stations' own drivers first, so that the pressed ones replace every kind.
        RegisterAllStageDrivers();
        for (const auto& member : EnumMembers<LevelStageType>()) {
            if (member.value == LevelStageType::None) continue;
            // Copied to a local and captured by value: the template and the driver factory are run
            // long after this loop's variables are gone.
            const LevelStageType kind = member.value;
            const std::string path = "test/stages/" + EnumToString(kind);
            // The path is built from the enum name in the same way as the asset link of the level
            // template below; a change to one needs the same change to the other.
            engine::Assets::RegisterTemplate(path, [kind](GameObject& root) {
                root.AddComponent<PressedStage>()->kind = kind;
            });
            StageDrivers::Register(kind, [] { return std::make_unique<PressedStageDriver>(); });
        }
        // The level offers a stage of every kind but None, so any recipe finds the ones it asks
        // for. Which of them are built is decided per recipe: the level test checks that their
        // number equals the recipe's stages.
        engine::Assets::RegisterTemplate(kLevelPath, [](GameObject& root) {
            auto* level = root.AddComponent<Level>();
            level->ratingController =
                engine::Assets::LoadSettings<LevelStageRatingController>("LevelStageRatingController");
            for (const auto& member : EnumMembers<LevelStageType>()) {
                if (member.value == LevelStageType::None) continue;
                Level::LevelStageInfo info;
                info.levelStageType = member.value;
                info.assetLink.assetPath = "test/stages/" + EnumToString(member.value);
                level->levelStageInfos.push_back(info);
            }
        });
        LevelManager::LevelTemplateLink link;
        link.path = kLevelPath;
        // Replaces the whole list with this single link, so no level number can lead to a real
        // level.
        LevelManager::Instance()->levels.assign(1, link);
        // Comes last, since the loading scene starts the game on what was registered above.
        engine::SceneManager::LoadScene(content::kLoadingSceneName);
    }

    // Null while the GUI manager, its screen manager or a first screen is still lacking, so it can
    // be polled from the start of a boot.
    static CustomUI::Screen* Shown() {
        GUIManager* gui = GUIManager::InstanceIfExist();
        return gui && gui->ScreenManager() ? gui->ScreenManager()->ActualScreen() : nullptr;
    }
    static bool Showing(ScreenType type) { return Shown() && Shown()->currentScreenType == type; }
    static Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }
    // Counted from 0, while the autoplayer's report lines count from 1: the line of number 0
    // begins with "level 1", and once it has been played the number is 1.
    static int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }
    // Matches the place as plain text anywhere in the event's line, so a longer place name that
    // contains it is counted too.
    static int Incomes(const std::string& place) {
        int n = 0;
        for (const auto& event : Plovix::recorder().Events())
            if (event.Type() == "soft_income" && event.Line().find(place) != std::string::npos) ++n;
        return n;
    }
    bool WaitForOrder() {
        // All three conditions are needed: the tests go on to use the director and its current
        // level without checking them for null. It returns at once when an order is already
        // showing.
        return Engine::RunUntil([] { return Showing(ScreenType::CustomerScreen) && Director() && Director()->Current(); },
                                600);
    }
    // Returns before the game has run another frame, so a caller can still set the time limits on
    // the player. The player's object stays after the run is done; a test that starts several in
    // turn destroys each one itself.
    Autoplayer* Autoplay(int levels) {
        GameObject* go = GameObject::Create("Autoplayer");
        auto* player = go->AddComponent<Autoplayer>();
        player->levels = levels;
        return player;
    }
    // The first level number from here whose recipe starts with a drink, or
    // whose does not; -1 when none of the next 100 does.
    static int FindLevel(bool drinkFirst) {
        // A reference to the live value, since GetCurrentRecipe takes no level and answers for the
        // number stored here. The search moves the number along and has to put it back.
        auto& number = StatisticsManager::Instance()->CurrentLevelNumber();
        const int start = number.Value();
        int found = -1;
        // Looks at start up to start + 99 and stops at the first match, so with a start of 3 the
        // last number tried is 102.
        for (int n = start; n < start + 100 && found < 0; ++n) {
            number = n;
            const IRecipeDaySet* set = nullptr;
            int day = 0;
            std::shared_ptr<IRecipe> recipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
            std::shared_ptr<IRecipeStage> first;
            // A missing recipe, or one without a first stage, counts as not starting with a drink.
            const bool drink = recipe && recipe->TryGetStage(0, first) &&
                               dynamic_cast<const DrinkRecipeStage*>(first.get()) != nullptr;
            if (drink == drinkFirst) found = n;
        }
        // Runs on both outcomes, so the caller sees the level number unchanged and sets the found
        // one itself.
        number = start;
        return found;
    }

    std::filesystem::path folder;
    std::map<LevelStageType, int> presses;
};

TEST_F(GameLoopTest, ALevelIsOrderedPlayedThroughTouchesPaidAndTheNextOrderFollows) {
    // Capturing starts ahead of the wait, so the error and warning counts below cover all that is
    // logged from here until the first order is up.
    engine::LogCapture log;
    ASSERT_TRUE(WaitForOrder());
    Restaurant* director = Director();
    Level* preview = director->Current();
    EXPECT_EQ(preview->CurrentState().Value(), Level::State::Initialized) << "the order shows its preview level";
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 77) << "the remote starting coins";
    EXPECT_TRUE(StatisticsManager::Instance()->IsNewUser().Value());
    EXPECT_FALSE(StatisticsManager::Instance()->IsFirstLaunch().Value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "the boot is clean";
    // Copied before the run, so the comparison at the end uses the recipe that was ordered,
    // whatever the director holds as current by then.
    const std::vector<std::shared_ptr<IRecipeStage>> stages = director->CurrentRecipe()->Stages();

    UIValueCounter* counter = GUIManager::CoinsCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->prevValue, 77) << "the top bar shows the balance";
    Autoplayer* player = Autoplay(1);
    bool resultShown = false;
    int shownOnResult = 0;
    // The result screen is gone again when the run is done, so it has to be noticed while the run
    // goes on. The flag keeps the first sighting, and shownOnResult keeps the last counter value
    // seen while that screen was up.
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            resultShown = resultShown || Showing(ScreenType::DefaultResultScreen);
            if (Showing(ScreenType::DefaultResultScreen)) shownOnResult = counter->prevValue;
            return player->IsDone();
        },
        20000));
    ASSERT_EQ(player->Lines().size(), 1u);
    EXPECT_EQ(player->Failures(), 0) << player->Lines()[0];
    EXPECT_TRUE(resultShown);
    EXPECT_EQ(Incomes("level_finish"), 1);
    Level* played = director->Current();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->CurrentState().Value(), Level::State::Finish);
    // The pay is added exactly once to the remote starting coins: a reward of 20, for example,
    // must leave 97.
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 77 + played->CoinsReward());
    // Every stage of the recipe was built and got its tap.
    size_t recipeStages = 0;
    // The recipe's list can hold empty entries, for which no stage is built, so they are left out
    // of the count.
    for (const auto& stage : stages)
        if (stage) ++recipeStages;
    ASSERT_EQ(played->CurrentLevelStages().size(), recipeStages);
    // A kind that was never pressed is looked up as 0, which fails the comparison instead of
    // throwing.
    for (LevelStage* stage : played->CurrentLevelStages()) EXPECT_EQ(presses[stage->StageType()], 1);
    EXPECT_NE(player->Lines()[0].find("level 1 | customer "), std::string::npos) << player->Lines()[0];
    EXPECT_NE(player->Lines()[0].find(" | coins +" + std::to_string(played->CoinsReward())), std::string::npos);

    // The flight starts as the result leaves its first stage; the counter
    // may still be counting it in when the next order comes.
    EXPECT_GT(shownOnResult, 77) << "the pay flies into the top bar on the result";
    EXPECT_LE(shownOnResult, 77 + played->CoinsReward());

    // The result's next button brings the next order.
    ASSERT_TRUE(WaitForOrder());
    EXPECT_EQ(LevelNumber(), 1);
    // By now the flight has ended, so the shown number and the stored one must be the same.
    EXPECT_EQ(counter->prevValue, StatisticsManager::Instance()->CoinsCount().Value());
    EXPECT_EQ(director->Current(), played) << "the level just played stays until cooking starts";
}

TEST_F(GameLoopTest, ADaysLastLevelLeadsThroughTheDayResultWhichTheRunPlaysAndWrites) {
    ASSERT_TRUE(WaitForOrder());
    // The first day has three orders: the third is its last.
    StatisticsManager::Instance()->CurrentLevelNumber() = 2;
    Director()->ShowNewCustomer();
    ASSERT_TRUE(Engine::RunUntil([] { return LevelNumber() == 2 && Showing(ScreenType::CustomerScreen); }, 600));
    ASSERT_TRUE(WaitForOrder());
    const int gems = StatisticsManager::Instance()->GemsCount().Value();
    Autoplayer* player = Autoplay(1);
    bool dayResultShown = false;
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            dayResultShown = dayResultShown || Showing(ScreenType::DayResult);
            return player->IsDone();
        },
        30000));
    EXPECT_TRUE(dayResultShown);
    EXPECT_EQ(player->Failures(), 0);
    // One level was asked for, yet there are two lines: the day result that follows a day's last
    // level is reported on its own.
    ASSERT_EQ(player->Lines().size(), 2u);
    // The first day's last recipe unlocks the frying pan: its delivery comes first.
    EXPECT_NE(player->Lines()[0].find(" | result delivery, then day result"), std::string::npos) << player->Lines()[0];
    const std::string& day = player->Lines()[1];
    // A search backwards from position 0 can only match at the very start, so this checks that the
    // line begins with the day.
    EXPECT_EQ(day.rfind("day 1 | reactions ", 0), 0u) << day;
    EXPECT_NE(day.find(" | credit +"), std::string::npos) << day;
    EXPECT_GT(StatisticsManager::Instance()->GemsCount().Value(), gems) << "the day paid its gems";
    ASSERT_TRUE(WaitForOrder());
    EXPECT_EQ(LevelNumber(), 3) << "the next day's first order";
    EXPECT_TRUE(ResultScreen::IsDayResultScreenShown);
}

// Both cases run in one booted game, the drink first. The flags latch whatever is seen during the
// run, and both must come out as the opposite of drinkFirst: neither lock nor fade for a drink,
// both for any other first stage.
TEST_F(GameLoopTest, ADrinkFirstRecipeStartsWithoutTransitionOrLockAndOthersBehindTheFade) {
    ASSERT_TRUE(WaitForOrder());
    for (bool drinkFirst : {true, false}) {
        SCOPED_TRACE(drinkFirst);
        const int level = FindLevel(drinkFirst);
        ASSERT_GE(level, 0) << "no recipe of the next levels starts that way";
        // FindLevel has put the old number back, so the found one is set here, and the new
        // customer then brings the order that belongs to it.
        StatisticsManager::Instance()->CurrentLevelNumber() = level;
        Director()->ShowNewCustomer();
        ASSERT_TRUE(WaitForOrder());
        GUIManager* gui = GUIManager::InstanceIfExist();
        engine::GameObject* fade = gui->ScreenManager()->fadeObject.Get();
        Autoplayer* player = Autoplay(1);
        bool locked = false;
        bool faded = false;
        ASSERT_TRUE(Engine::RunUntil(
            [&] {
                // Checked throughout the run because the holders and the fade are only there for a
                // while around the start of cooking; looking once at the end would miss them.
                locked = locked || !gui->InputHolders().empty();
                faded = faded || (fade && fade->ActiveInHierarchy());
                return player->IsDone();
            },
            20000));
        EXPECT_EQ(player->Failures(), 0) << player->Lines()[0];
        EXPECT_EQ(locked, !drinkFirst);
        EXPECT_EQ(faded, !drinkFirst);
        // The finished player is removed so that the second round runs with its own player alone.
        engine::Destroy(player->GetGameObject());
    }
}

TEST_F(GameLoopTest, AStuckLevelIsReportedAtItsStageDroppedAndTheRunGoesOn) {
    ASSERT_TRUE(WaitForOrder());
    // Set only once the order is up, so the flag is used up by the first stage of the first level
    // that finishes, and the second level plays through.
    PressedStage::stickOnce = true;
    Autoplayer* player = Autoplay(2);
    // The stage limit is far below the level limit, so it runs out first and the report can name
    // the stage that stood still.
    player->stageTimeLimit = 5.0f;
    player->levelTimeLimit = 60.0f;
    ASSERT_TRUE(Engine::RunUntil([&] { return player->IsDone(); }, 20000));
    ASSERT_EQ(player->Lines().size(), 2u);
    EXPECT_EQ(player->Failures(), 1);
    const std::string& stuck = player->Lines()[0];
    EXPECT_NE(stuck.find("level 1 | "), std::string::npos) << stuck;
    EXPECT_NE(stuck.find("gave up: the level stood still at its "), std::string::npos) << stuck;
    // The stuck stage was asked to finish but never called done(), so that is the state it is
    // found in.
    EXPECT_NE(stuck.find(" stage (Finishing)"), std::string::npos) << stuck;
    const std::string& next = player->Lines()[1];
    EXPECT_EQ(next.rfind("level 2 | ", 0), 0u) << next;
    EXPECT_EQ(next.find("gave up"), std::string::npos) << next;
    // Two levels were started, and the one given up must not be paid.
    EXPECT_EQ(Incomes("level_finish"), 1) << "only the level played to its end pays";
    ASSERT_TRUE(WaitForOrder()) << "the game stays playable";
    // A level given up still moves the number on: 0 goes to 1 after the stuck level and to 2 after
    // the one played.
    EXPECT_EQ(LevelNumber(), 2);
}

TEST_F(GameLoopTest, ARunEndsWhenTheGameBringsNoOrderAfterALevelIsGivenUp) {
    ASSERT_TRUE(WaitForOrder());
    // A game whose flow has lost its director: the start does nothing and
    // no next order can come.
    GameManager::Instance()->restaurant = nullptr;
    engine::LogCapture log;
    Autoplayer* player = Autoplay(3);
    ASSERT_TRUE(Engine::RunUntil([&] { return player->IsDone(); }, 20000));
    // Three levels were asked for; without a next order the run must stop after one line instead
    // of waiting for the other two.
    ASSERT_EQ(player->Lines().size(), 1u) << "the run ends at the first level it gave up";
    EXPECT_EQ(player->Failures(), 1);
    EXPECT_NE(player->Lines()[0].find("gave up: nothing went on at the CustomerScreen screen"), std::string::npos)
        << player->Lines()[0];
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Autoplayer: no order came after level 1 was given up; the run ends"));
}

TEST_F(GameLoopTest, ASecondStartResumesTheStoredProgress) {
    ASSERT_TRUE(WaitForOrder());
    Autoplayer* player = Autoplay(1);
    ASSERT_TRUE(Engine::RunUntil([&] { return player->IsDone(); }, 20000));
    ASSERT_TRUE(WaitForOrder());
    // Both values are read once the next order is up and before the quit, as the state that the
    // second start has to reproduce.
    const int coins = StatisticsManager::Instance()->CoinsCount().Value();
    const size_t dayResults = DayProgressController::GetDayProgressData().levelResultDatas.size();
    ASSERT_GE(dayResults, 1u);
    // The quit sets off the flush that Start arranged through FlushPrefsOnLifecycle. It has to
    // come before the reset, because what is not in prefs.json by then is lost to the second
    // start.
    engine::Application::Quit();

    Engine::Reset();
    Start();
    ASSERT_TRUE(WaitForOrder());
    EXPECT_EQ(LevelNumber(), 1);
    // Granting the starting coins again would put the balance off by 77 or set it back to 77.
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), coins) << "no second starting coins";
    EXPECT_FALSE(StatisticsManager::Instance()->IsFirstLaunch().Value());
    EXPECT_EQ(DayProgressController::GetDayProgressData().levelResultDatas.size(), dayResults);
    SerializedIngredientsQueue queue;
    // The ingredients queue is stored with the progress and must still be readable after the
    // restart.
    EXPECT_TRUE(SerializedIngredientsQueue::TryDeserialize(queue));
}

}  // namespace
}  // namespace kitchen

namespace kitchen {
namespace {

// The order screen's driver of a player who first opens a message: it opens
// the popup and waits; started again once the popup has closed, it orders.
struct DetourCounts {
    int orderStarts = 0;
    int popupPlays = 0;
    int orderFramesUnderPopup = 0;
};
// Kept outside the drivers because a new driver is made for each start, and a count within one
// would begin again at 0. The test resets it before it registers them.
DetourCounts detour;

// A popup on its way out counts as closed, so the answer turns false when hiding begins and not
// when its animation ends. Without a popup manager nothing is open.
bool MessageOpen() {
    PopupManager* popups = PopupManager::InstanceIfExist();
    if (!popups) return false;
    for (Popup* popup : popups->ActivePopups())
        if (popup && popup->Type() == PopupType::Message && !popup->IsHiding()) return true;
    return false;
}

class DetouringOrderDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override {
        // The first start takes this branch and never returns from it, so it ends only when the
        // autoplayer drops the routine. The second start counts 2 and falls through to the real
        // order.
        if (++detour.orderStarts == 1) {
            PopupManager::Instance()->ShowPopup(PopupType::Message, nullptr, nullptr);
            for (;;) {
                co_await engine::NextFrame{};
                // Raised whenever this routine is resumed with the message still open. The test
                // expects 0, which proves that the routine is not run beside the popup's driver.
                if (MessageOpen()) ++detour.orderFramesUnderPopup;
            }
        }
        // The driver lives in this coroutine's frame, so it stays alive until the awaited routine
        // has ended.
        CustomerScreenDriver order;
        co_await order.Play(shown, context);
    }
};

class MessageDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component&, AutoplayContext& context) override {
        ++detour.popupPlays;
        co_await engine::NextFrame{};
        // The note comes out as a part of the level's report line, where the test looks for it.
        context.Note("message read");
        PopupManager::Instance()->HidePopup(PopupType::Message, nullptr);
    }
};

TEST_F(GameLoopTest, APopupOverTheOrderIsPlayedByItsDriverAndTheOrderGoesOnOnceItCloses) {
    ASSERT_TRUE(WaitForOrder());
    detour = {};
    // Registered after the boot and before the player is created, so that these drivers are in
    // place when it first meets the order screen.
    ScreenDrivers::RegisterScreen(ScreenType::CustomerScreen, [] { return std::make_unique<DetouringOrderDriver>(); });
    ScreenDrivers::RegisterPopup(PopupType::Message, [] { return std::make_unique<MessageDriver>(); });
    Autoplayer* player = Autoplay(1);
    ASSERT_TRUE(Engine::RunUntil([&] { return player->IsDone(); }, 20000));
    ASSERT_EQ(player->Lines().size(), 1u);
    EXPECT_EQ(player->Failures(), 0) << player->Lines()[0];
    EXPECT_EQ(detour.popupPlays, 1);
    EXPECT_EQ(detour.orderStarts, 2) << "broken off by the popup, started again after it";
    EXPECT_EQ(detour.orderFramesUnderPopup, 0) << "the order's driver is stopped while the popup is played";
    EXPECT_NE(player->Lines()[0].find(" | message read"), std::string::npos) << player->Lines()[0];
    EXPECT_FALSE(MessageOpen());
}

}  // namespace
}  // namespace kitchen
