// A boss day played by the autoplayer from a game stored at the first boss
// order: the showdown start, the boss's order, the level, then the showdown
// on the cart before the referees with its timings; a misplayed first
// showdown is lost and restarted, the rematch is won and the new location
// leads to the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/level/level.h"
#include "core/recipes/recipe_day_set.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/audio/handheld.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "world/customers/customer_controller.h"
#include "world/hubs/new_location_screen.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/boss_customer_result_screen.h"
#include "world/showdown/boss_customer_screen.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/showdown/showdown_start_screen.h"

namespace kitchen {
namespace {

using engine::Engine;
using CustomUI::ScreenType;

// The level number the game is stored at. A lost showdown has to leave it as it is, and a won one
// has to raise it by one.
constexpr int kFirstBossLevel = 32;
// Times are compared to the frame: one frame of the fixed frame time, and a
// little over for moves that start the frame after they were asked for.
constexpr double kFrame = 1.0 / 60.0;
// About 0.027 s: a moment seen one frame late (0.017 s) passes, one seen two frames late (0.033 s)
// does not.
constexpr double kTolerance = 1.6 * kFrame;

// Null until the GUI exists, so the helpers below can be polled while the game is still booting.
CustomUI::ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}
CustomUI::Screen* Shown() { return Screens() ? Screens()->ActualScreen() : nullptr; }
bool Showing(ScreenType type) { return Shown() && Shown()->currentScreenType == type; }
template <class T>
T* ShownAs() {
    // Casting a null screen gives null, so callers have a single pointer to test for both no
    // screen and another kind of screen.
    return dynamic_cast<T*>(Shown());
}
Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }
int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }
double Now() { return engine::Time::Now().time; }
// An animation counts as started once it has left its two initial states, and it still counts
// after it has finished. An empty reference counts as not started.
bool Started(const engine::Ref<MTweens::MTweenAnimation>& a) {
    return a && a->CurrentState() != MTweens::MTweenState::None && a->CurrentState() != MTweens::MTweenState::BeginState;
}

// The moments, in game seconds, at which each thing was first seen.
struct Moments {
    // First sighting of each named moment; a later sighting does not move it.
    std::map<std::string, double> at;
    // One time for each referee beginning to vote, so six for a full showdown of three referees
    // and two dishes.
    std::vector<double> votes;
    std::vector<double> vibrations;
    // Meant to be called every frame with the current condition. The first true one fixes the
    // time, and a condition that turns false later does not remove it.
    void Mark(const std::string& name, bool seen) {
        if (seen && !at.count(name)) at[name] = Now();
    }
    bool Has(const std::string& name) const { return at.count(name) != 0; }
    // Looks up without inserting, and gives -1 for a moment not seen. Check Has first, as a
    // difference taken with -1 would look like a real time.
    double operator[](const std::string& name) const { return at.count(name) ? at.at(name) : -1.0; }
};

// Plays a boss day frame by frame and keeps a timeline of it. PlayUntil steps the engine and calls
// Observe, which marks moments by looking at the screens, the level, the hub and the boss; the
// tests then compare the marked times. ResetMoments has to come before each new showdown, because
// a mark keeps its first time.
class ShowdownDayTest : public testing::EngineTest {
protected:
    // Leaves each test at the showdown start screen with the boss in place and its rules present.
    // The customer is waited for separately, since the screen can be up before one has arrived.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::SetInt("current_level_number", kFirstBossLevel);
        engine::PlayerPrefs::SetInt("is_first_launch", 0);
        testing::BootGame();
        ASSERT_TRUE(Engine::RunUntil([] { return Showing(ScreenType::ShowdownStart) && Director(); }, 3000));
        director = Director();
        ASSERT_TRUE(Engine::RunUntil([&] { return director->customerController->CurrentCustomer() != nullptr; }, 600));
        boss = director->customerController->CurrentCustomer()->GetComponent<BossCustomer>();
        // The boss of the rematch is a new customer: the first one leaves at the restart.
        ASSERT_NE(boss, nullptr) << "the boss day's customer is a boss";
        ASSERT_NE(boss->GetShowdownSettings(), nullptr);
    }

    // The first level to finish has its result spoilt, before the showdown reads it.
    void MisplayFirstLevel() {
        // Shared between both callbacks and kept alive by them after this function has returned.
        // It limits the spoiling to a single level, so the rematch is played with its own result.
        auto spoilt = std::make_shared<bool>(false);
        // Follows the current level instead of taking it once, so the level may be created after
        // this call. Null values, when there is no level, are passed over.
        _levelWatch = director->CurrentLevel()->Subscribe([this, spoilt](Level* const& level) {
            if (!level || *spoilt) return;
            // The callback checks this reference before use, so it does not touch a level that has
            // been destroyed.
            engine::Ref<Level> watched(level);
            _stateWatch = level->CurrentState().Subscribe([watched, spoilt](const Level::State& state) {
                // The flag is set before the result is changed, so a further notification cannot
                // spoil a second time.
                if (state != Level::State::Finish || !watched || *spoilt) return;
                *spoilt = true;
                watched->SetLevelResult(0.3f);
            });
        });
    }

    // Plays frames until the condition holds, noting what is seen on the way.
    bool PlayUntil(const std::function<bool()>& done, int maxFrames = 60000) {
        // The condition is tested before each step, so nothing is played if it already holds, and
        // once more after the last frame. Observe runs after the step, so moments carry the time
        // of the frame just played.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Engine::Step();
            Observe();
        }
        return done();
    }

    // Runs once after each frame. The order of the checks matters: several blocks read something
    // before marking the moment that would stop them from reading it again.
    void Observe() {
        // The reference empties when the boss is destroyed, and the next customer is then taken
        // up. An ordinary customer has no BossCustomer, so the reference stays empty.
        if (!boss)
            if (Customer* customer = director->customerController->CurrentCustomer())
                boss = customer->GetComponent<BossCustomer>();
        if (auto* start = ShownAs<ShowdownStartScreen>()) moments.Mark("start tap", start->HasStarted());
        if (auto* order = ShownAs<BossCustomerScreen>()) {
            moments.Mark("screen 21", true);
            // Has to come before the mark for "recipe tap" below, which would otherwise shut this
            // block out. It records where the cook stands in the very frame the choice is first
            // seen.
            if (order->HasSelected() && !moments.Has("recipe tap"))
                if (CookController* cook = director->cookController.Get(); cook && cook->Cook())
                    _cookAtRecipe = cook->Cook()->GetTransform()->GetPosition();
            moments.Mark("recipe tap", order->HasSelected());
        }
        // Compared with the count taken in ResetMoments, so levels started earlier in the run do
        // not count as this one.
        moments.Mark("cooking", engine::sdk::Plovix::recorder().EventCount("level_started") > _levelsStarted);
        // Needs "cooking" first, since the level of the last showdown may still be in its finished
        // state.
        if (Level* level = director->Current())
            moments.Mark("finished", moments.Has("cooking") && level->CurrentState().Value() == Level::State::Finish);
        engine::GameObject* cover = Screens()->bossTransitionObject.Get();
        // Stays true once the cover has been seen after the level finished, so OnResultShown can
        // ask about it even when the cover has gone again.
        _covered = _covered || (moments.Has("finished") && cover && cover->ActiveInHierarchy());
        // Compares a running counter, so several vibrations within one frame are recorded as one
        // time.
        if (engine::Handheld::VibrateCount() > _vibrations) moments.vibrations.push_back(Now());
        _vibrations = engine::Handheld::VibrateCount();
        if (auto* result = ShownAs<BossCustomerResultScreen>()) {
            // Read before the mark is set; afterwards it would be false and OnResultShown would
            // not run.
            const bool first = !moments.Has("screen 22");
            moments.Mark("screen 22", true);
            if (first) OnResultShown();
            moments.Mark("boss panel", Started(result->bossResultPanel->showAnimation));
            moments.Mark("player panel", Started(result->playerResultPanel->showAnimation));
            // Copies the result in the first frame it is announced, while the hub that holds it is
            // still there.
            if (result->IsResultShown() && !moments.Has("result") && Hub()) showdown = Hub()->CurrentResult();
            moments.Mark("result", result->IsResultShown());
        } else {
            // Marked in the first frame after the result in which the result screen is no longer
            // the one shown.
            moments.Mark("way on", moments.Has("result"));
        }
        if (BossHubScene* hub = Hub()) {
            moments.Mark("names hidden", Started(hub->wheelCart->playerDishInfo.cookNameAnimation) &&
                                             Started(hub->wheelCart->bossDishInfo.cookNameAnimation));
            // Records the frame in which a referee goes from not voting to voting, so a sign held
            // up for many frames is one vote. _voting has three places, which bounds the number of
            // referees this can follow.
            for (size_t i = 0; i < hub->refereeCustomers.size(); ++i) {
                const bool voting = hub->refereeCustomers[i]->IsVoting();
                if (voting && !_voting[i]) moments.votes.push_back(Now());
                _voting[i] = voting;
            }
        }
        // Compared with the place noted by OnResultShown. It runs after that block, so the place
        // is already set in the frame the result screen appears.
        if (moments.Has("screen 22") && !moments.Has("boss walks") && boss &&
            boss->GetTransform()->GetPosition() != _bossPlace)
            moments.Mark("boss walks", true);
        if (auto* location = ShownAs<NewLocationScreen>()) {
            moments.Mark("screen 23", true);
            moments.Mark("continue", location->HasContinued());
            // The fade counts only after the continue, as the same object may be active for
            // another transition.
            moments.Mark("fade", location->HasContinued() && Screens()->fadeObject->ActiveInHierarchy());
        }
    }

    // Called once per showdown, in the first frame of the result screen. By then the dishes have
    // to hang on the cart's slots already. A failed ASSERT leaves this helper but does not stop
    // the test.
    void OnResultShown() {
        BossHubScene* hub = Hub();
        ASSERT_NE(hub, nullptr);
        WheelCart* cart = hub->wheelCart.Get();
        EXPECT_TRUE(cart->GetGameObject()->ActiveSelf());
        ASSERT_NE(cart->PlayerDish(), nullptr);
        EXPECT_EQ(cart->PlayerDish()->GetParent(), cart->playerDishInfo.dishTransform.Get());
        // Turned off by the test whose boss has no dish; its slot is then empty by intent.
        if (bossBringsDish) {
            ASSERT_NE(cart->BossDish(), nullptr);
            EXPECT_EQ(cart->BossDish()->GetParent(), cart->bossDishInfo.dishTransform.Get());
        }
        ASSERT_TRUE(boss);
        EXPECT_EQ(cart->bossDishInfo.cookNameLabel->GetText(), boss->Name());
        EXPECT_TRUE(_covered) << "the dishes were put on the cart behind the Boss transition";
        // The starting point for "boss walks".
        _bossPlace = boss->GetTransform()->GetPosition();
    }

    // What was seen, for a failure's message.
    std::string Seen(const Autoplayer& player) const {
        std::string text = "screen " + (Shown() ? EnumToString(Shown()->currentScreenType) : std::string("none"));
        for (const auto& [name, t] : moments.at) text += "\n" + name + " at " + std::to_string(t);
        for (const std::string& line : player.Lines()) text += "\n" + line;
        return text;
    }

    // Null when the current hub is another kind, or when there is none, so callers test it in
    // every frame.
    BossHubScene* Hub() const { return director ? dynamic_cast<BossHubScene*>(director->CurrentHubScene()) : nullptr; }

    // Expects the moment named, counted from another, to be seconds later.
    void ExpectAfter(const std::string& name, const std::string& from, double seconds) {
        // Without both moments the subtraction would use -1. As an example, for 0.5 s after a tap
        // at 10.0, a sighting at 10.517 passes and one at 10.533 fails.
        ASSERT_TRUE(moments.Has(name)) << name;
        ASSERT_TRUE(moments.Has(from)) << from;
        EXPECT_NEAR(moments[name] - moments[from], seconds, kTolerance) << name << " after " << from;
    }

    // Clears the timeline and takes fresh baselines for the counters Observe compares with. Called
    // between showdowns, otherwise the first one's marks would stand for the second.
    void ResetMoments() {
        moments = Moments{};
        // A referee still lowering its sign from the last showdown has not voted anew.
        _voting.assign(3, false);
        if (BossHubScene* hub = Hub())
            for (size_t i = 0; i < hub->refereeCustomers.size() && i < _voting.size(); ++i)
                _voting[i] = hub->refereeCustomers[i] && hub->refereeCustomers[i]->IsVoting();
        _levelsStarted = engine::sdk::Plovix::recorder().EventCount("level_started");
        _vibrations = engine::Handheld::VibrateCount();
        _covered = false;
    }

    Restaurant* director = nullptr;
    // Empties itself when the boss is destroyed, which is how Observe knows to look for the next
    // one.
    engine::Ref<BossCustomer> boss;
    bool bossBringsDish = true;
    Moments moments;
    // The showdown's result as the result screen announced it.
    std::optional<ShowdownSettings::ShowdownResult> showdown;
    // The cook's position in the frame the recipe was chosen; the first test uses it to see that
    // the cook had moved.
    engine::Vector3 _cookAtRecipe{0.0f};

private:
    // These two are kept for the whole test: the first replaces the second whenever a new level is
    // set, until one level has been spoilt.
    engine::Disposable _levelWatch;
    engine::Disposable _stateWatch;
    std::vector<bool> _voting = std::vector<bool>(3, false);
    int _levelsStarted = 0;
    int _vibrations = 0;
    bool _covered = false;
    engine::Vector3 _bossPlace{0.0f};

public:
    // The level callback writes to a member of this fixture, so both subscriptions are ended
    // before the members are gone.
    ~ShowdownDayTest() override {
        _levelWatch.Dispose();
        _stateWatch.Dispose();
    }
};

// Two showdowns in one run. The first is spoilt and checked against the full timetable of the
// result screen; the second is played as it comes and followed through the new location to the
// next level.
TEST_F(ShowdownDayTest, ALostShowdownIsReplayedAndTheWonRematchLeadsToTheNewLocation) {
    engine::LogCapture log;
    const std::string loseKey = boss->GetShowdownSettings()->LoseCountKey();
    // Starts from zero, so the 1 read after the restart means exactly one counted loss.
    ASSERT_EQ(engine::PlayerPrefs::GetInt(loseKey, 0), 0);
    MisplayFirstLevel();
    ResetMoments();
    CookController* cook = director->cookController.Get();
    ASSERT_NE(cook->Cook(), nullptr);
    // The cook's distance from the level's start place while the order is open. The distance at
    // the recipe tap must be smaller.
    const float cookFar = glm::distance(cook->Cook()->GetTransform()->GetPosition(), cook->startLevelCookTransform->GetPosition());

    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    // The lost day and the rematch each take up one of the two.
    player->levels = 2;

    // The lost showdown, with its timings counted from screen 22.
    ASSERT_TRUE(PlayUntil([&] { return moments.Has("way on"); })) << Seen(*player);
    ExpectAfter("screen 21", "start tap", 0.5);
    ExpectAfter("cooking", "recipe tap", 0.5);
    EXPECT_LT(glm::distance(_cookAtRecipe, cook->startLevelCookTransform->GetPosition()), cookFar)
        << "the cook went to the start of the level";
    ExpectAfter("names hidden", "screen 22", 2.0);
    // Votes and vibrations are plain lists of times, so they are counted from this moment by hand.
    const double shown = moments["screen 22"];
    // The boss's dish is voted on first, half a second between referees, then the player's. Each
    // panel follows its last vote by half a second: 2.5 to 3.0 and 6.0 to 6.5.
    const std::vector<double> votes = {1.5, 2.0, 2.5, 5.0, 5.5, 6.0};
    // The count has to match before the times are compared by index.
    ASSERT_EQ(moments.votes.size(), votes.size());
    for (size_t i = 0; i < votes.size(); ++i) EXPECT_NEAR(moments.votes[i] - shown, votes[i], kTolerance) << "vote " << i;
    ExpectAfter("boss panel", "screen 22", 3.0);
    ExpectAfter("player panel", "screen 22", 6.5);
    ExpectAfter("result", "screen 22", 7.5);
    // The walk is asked for when the result is announced, and the first change of position shows
    // one frame later.
    ExpectAfter("boss walks", "screen 22", 7.5 + kFrame);
    // Other vibrations may have been recorded too; one of them has to lie within the tolerance of
    // 7.0 s.
    EXPECT_NE(std::find_if(moments.vibrations.begin(), moments.vibrations.end(),
                           [&](double t) { return std::fabs(t - shown - 7.0) <= kTolerance; }),
              moments.vibrations.end())
        << "the lose feedback comes at 7.0 s";

    ASSERT_GE(player->Lines().size(), 1u);
    const std::string& lost = player->Lines()[0];
    EXPECT_NE(lost.find(" | showdown Player: ["), std::string::npos) << lost;
    EXPECT_NE(lost.find("Winner: Boss"), std::string::npos) << lost;
    ASSERT_TRUE(showdown.has_value());
    const ShowdownSettings::ShowdownResult& result = *showdown;
    EXPECT_FALSE(result.IsPlayerWon());
    // The spoilt level result of 0.3 has to pull the player's average below the boss's: at most 4
    // against at least 5.
    EXPECT_LE(result.PlayerResult().AvgRating(), 4);
    EXPECT_GE(result.BossResult().AvgRating(), 5);
    // The runner's line has to carry the same ratings as the result object, not just the same
    // winner.
    EXPECT_NE(lost.find(result.PlayerResult().ToString()), std::string::npos) << lost;
    EXPECT_NE(lost.find(result.BossResult().ToString()), std::string::npos) << lost;

    // Restart: the lose count grows, and the same boss level starts again.
    ASSERT_TRUE(PlayUntil([] { return Showing(ScreenType::ShowdownStart); }, 3000));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(loseKey, 0), 1);
    EXPECT_EQ(LevelNumber(), kFirstBossLevel);

    // The rematch is won; continue shows the new location, whose fade
    // starts 0.5 s after its continue, and the next level opens there.
    ResetMoments();
    // The run ends once the next order is up: the announcement is read on the way.
    HubType announced = HubType::None;
    // The announced hub is read inside the condition, as it can be read only while that screen is
    // up. The wait ends when the run is done and the fade has also been seen.
    ASSERT_TRUE(PlayUntil([&] {
        if (auto* location = ShownAs<NewLocationScreen>()) announced = location->AnnouncedHubType();
        return player->IsDone() && moments.Has("fade");
    }));
    ASSERT_EQ(player->Lines().size(), 2u);
    EXPECT_EQ(player->Failures(), 0) << player->Lines()[1];
    EXPECT_NE(player->Lines()[1].find("Winner: Player"), std::string::npos) << player->Lines()[1];
    // The dish the run chose and the location announced join the line.
    EXPECT_NE(player->Lines()[1].find(" | boss dish "), std::string::npos) << player->Lines()[1];
    EXPECT_NE(player->Lines()[1].find(" | new location "), std::string::npos) << player->Lines()[1];
    ExpectAfter("fade", "continue", 0.5);
    // The level after a boss may open with another showdown or with an ordinary order, so either
    // screen is accepted.
    ASSERT_TRUE(PlayUntil([] { return Showing(ScreenType::ShowdownStart) || Showing(ScreenType::CustomerScreen); },
                          3000));
    EXPECT_EQ(LevelNumber(), kFirstBossLevel + 1);
    ASSERT_NE(director->CurrentRecipeSet(), nullptr);
    // What the player was promised on the new location screen has to be where the next day takes
    // place.
    EXPECT_EQ(director->CurrentRecipeSet()->HubType(), announced);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Clicked twice as fast as a finger could, each button takes one choice;
// then a boss hub destroyed in the middle of a showdown ends it there.
TEST_F(ShowdownDayTest, EachButtonTakesOneChoiceAndADestroyedHubEndsItsShowdown) {
    engine::LogCapture log;
    const std::string loseKey = boss->GetShowdownSettings()->LoseCountKey();
    MisplayFirstLevel();
    ResetMoments();
    const auto& recorder = engine::sdk::Plovix::recorder();
    // Both clicks fall in the same frame, with no engine step between them, so the button has to
    // refuse the second by its own state.
    const auto twice = [](engine::Event<>& onClick) {
        onClick.Invoke();
        onClick.Invoke();
    };
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    // One each for the lost day, the rematch and the next boss day, which is cut short.
    player->levels = 3;
    int startClicks = 0, recipeClicks = 0, restartClicks = 0, continueClicks = 0, locationClicks = 0;
    const int levelsStarted = recorder.EventCount("level_started");
    // Instance ids seen over all frames. A screen that stays up counts once, while a second screen
    // opened by a double click would show as an extra id.
    std::set<int64_t> orderScreens;
    // Each screen is clicked at its first frame, ahead of the autoplayer;
    // the start button again after the autoplayer's tap.
    int64_t clickedStart = 0;
    // Called from the wait conditions, so it runs before each step and gets to a screen ahead of
    // the autoplayer's next move.
    const auto clickAhead = [&] {
        // Waits until the screen has already started, then clicks it once per instance. HasStarted
        // stays true, so the remembered id is what stops the clicks from repeating in the next
        // frame.
        if (auto* start = ShownAs<ShowdownStartScreen>(); start && start->HasStarted() && start->GetInstanceID() != clickedStart) {
            clickedStart = start->GetInstanceID();
            twice(start->startButton->OnClick());
            ++startClicks;
        }
        if (auto* order = ShownAs<BossCustomerScreen>()) orderScreens.insert(order->GetInstanceID());
        // The first click has to set HasSelected. If it did not, this would fire again in the next
        // frame and recipeClicks would end above 2.
        if (auto* order = ShownAs<BossCustomerScreen>(); order && !order->HasSelected()) {
            ASSERT_FALSE(order->RecipeButtons().empty());
            twice(order->RecipeButtons().front()->OnClick());
            ++recipeClicks;
        }
        // Picks the button by the outcome, and stops once the screen has been left, so one result
        // gives one counted click.
        if (auto* result = ShownAs<BossCustomerResultScreen>(); result && result->IsResultShown() && !result->HasLeft()) {
            twice((result->IsWin() ? result->continueButton : result->restartButton)->OnClick());
            ++(result->IsWin() ? continueClicks : restartClicks);
        }
        if (auto* location = ShownAs<NewLocationScreen>(); location && !location->HasContinued()) {
            twice(location->continueButton->OnClick());
            ++locationClicks;
        }
    };
    ASSERT_TRUE(PlayUntil([&] {
        clickAhead();
        return restartClicks == 1 && Showing(ScreenType::ShowdownStart);
    })) << Seen(*player);
    // Two clicks on the restart button must not count the same loss twice.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(loseKey, 0), 1) << "one restart, one loss counted";
    EXPECT_EQ(recorder.EventCount("level_started"), levelsStarted + 1) << "one recipe, one level";

    // The changed level number is part of the condition, since the showdown start screen alone
    // could still belong to the level just won.
    ASSERT_TRUE(PlayUntil([&] {
        clickAhead();
        return locationClicks == 1 && LevelNumber() != kFirstBossLevel &&
               (Showing(ScreenType::ShowdownStart) || Showing(ScreenType::CustomerScreen));
    })) << Seen(*player);
    EXPECT_EQ(continueClicks, 1);
    EXPECT_EQ(LevelNumber(), kFirstBossLevel + 1) << "one continue, one level on" << Seen(*player);
    // Adds a failure per error line, so the message shows the texts and not only a number.
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << line.text;
    // Two days have been played by now, the lost one and the rematch, hence two of everything but
    // the restart and the continue.
    EXPECT_EQ(startClicks, 2);
    EXPECT_EQ(recipeClicks, 2);
    EXPECT_EQ(orderScreens.size(), 2u) << "one boss order screen per start";
    EXPECT_EQ(recorder.EventCount("level_started"), levelsStarted + 2);

    // The next boss level's showdown, cut off while the boss's dish is voted on.
    ResetMoments();
    // At 2.2 s the votes of 1.5 s and 2.0 s have been cast and the one of 2.5 s has not.
    ASSERT_TRUE(PlayUntil([&] {
        clickAhead();
        return moments.Has("screen 22") && Now() - moments["screen 22"] >= 2.2;
    })) << Seen(*player);
    ASSERT_EQ(moments.votes.size(), 2u) << "two referees have voted";
    // A reference, not a plain pointer, so the check after the wait can tell whether the screen
    // still exists.
    engine::Ref<BossCustomerResultScreen> result(ShownAs<BossCustomerResultScreen>());
    // The runner goes first, so nothing it does can be taken for the showdown carrying on.
    engine::Destroy(player->GetGameObject());
    director->DestroyHub();
    // The condition cannot become true, so this simply plays and observes 600 frames. That is ten
    // seconds, past the 7.5 s at which the result would have come.
    PlayUntil([] { return false; }, 600);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->IsResultShown()) << "nothing further is announced";
    EXPECT_FALSE(Started(result->bossResultPanel->showAnimation)) << "and no panel shows";
    // Still the two from before the cut: the third referee's vote at 2.5 s did not come.
    EXPECT_EQ(moments.votes.size(), 2u);
    EXPECT_FALSE(moments.Has("boss walks"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A boss with no dish of the level's kind still has both dishes voted on
// (its own slot empty); a boss without rules gets the ordinary result.
TEST_F(ShowdownDayTest, AMissingDishSkipsOnlyItsMovesAndABossWithoutRulesGetsTheLevelResult) {
    engine::LogCapture log;
    // Emptied before the day is played, so the boss has nothing to put on the cart when the dishes
    // are placed.
    boss->dishInfos.clear();
    // Tells OnResultShown not to ask for the boss's dish.
    bossBringsDish = false;
    ResetMoments();
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    player->levels = 2;
    ASSERT_TRUE(PlayUntil([&] { return moments.Has("result"); })) << Seen(*player);
    EXPECT_EQ(Hub()->wheelCart->BossDish(), nullptr);
    EXPECT_NE(Hub()->wheelCart->PlayerDish(), nullptr);
    // Three referees times two dishes: the empty slot does not shorten the voting.
    EXPECT_EQ(moments.votes.size(), 6u) << "both dishes are voted on";
    EXPECT_TRUE(moments.Has("boss panel"));
    EXPECT_TRUE(moments.Has("player panel"));
    EXPECT_TRUE(log.HasSubstring("the boss has no dish of kind"));

    // The next boss comes without its rules: an error, and the level result.
    boss = nullptr;
    // The emptied reference lets Observe take up the current customer again. The level number is
    // asked for as well, because until it changes that customer can be the boss of the day just
    // played.
    ASSERT_TRUE(PlayUntil([&] { return boss && LevelNumber() == kFirstBossLevel + 1; })) << Seen(*player);
    // Taken away while the order is still ahead, so the hub finds no rules when the level ends and
    // falls back to the ordinary result screen.
    boss->showdownSettings = nullptr;
    ASSERT_TRUE(PlayUntil([] { return Showing(ScreenType::DefaultResultScreen); })) << Seen(*player);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "BossHubScene: the boss has no ShowdownSettings; the level result follows"));
    EXPECT_FALSE(Showing(ScreenType::BossCustomerResult));
}

}  // namespace
}  // namespace kitchen
