/*
 * Checks a manager that stands between the game and the Plovix SDK, looking at both of its sides:
 * the log line a call writes and what the SDK's recorder or analytics file gets from it. One table
 * of calls with their expected texts feeds the tests of logging and analytics. The ad tests step
 * the engine by frames, because the fixture sets how long an ad stays open, and count the
 * callbacks and flags on the way. The rest cover the tutorial steps, consent and the messages'
 * language. Settings are put in place before the manager is created, and tests that need an
 * initialised SDK call InitSdk themselves.
 */
#include "core/sdk/plovix_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/config/plovix_game_config.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace kitchen::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::sdk::PlacementSettings;
using engine::sdk::Plovix;
using engine::sdk::SdkSettings;

// Gives every test a new manager on an SDK with known timings, and short setters for the game
// state that the manager's decisions depend on.
class PlovixManagerTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The frame counts are what the tests' steps are measured against: an ad closes on the
        // fifth frame, so Step(4) finds it open and Step(10) leaves it closed.
        SdkSettings s;
        s.initFrames = 2;
        s.adShowFrames = 5;
        s.gdprApplicable = true;
        Plovix::setSettings(s);
        manager = engine::GameObject::Create("PlovixManager")->AddComponent<PlovixManager>();
    }

    static void SetLevelNumber(int levelNumber) { StatisticsManager::Instance()->CurrentLevelNumber() = levelNumber; }
    static void SetNewUser(bool isNew) { StatisticsManager::Instance()->IsNewUser() = isNew; }
    // Sets a whole new game config in which this value alone differs from the defaults, so
    // anything set in an earlier config is replaced.
    static void SetMinLevelForInterstitial(int level) {
        PlovixGameConfig config;
        config.minLevelNumberForInterstitial = level;
        Plovix::setGameConfig(config);
    }
    // Reduces a capture to its texts, so a test can compare the complete list and catch an extra
    // line as well as an absent one.
    static std::vector<std::string> Lines(const LogCapture& cap) {
        std::vector<std::string> lines;
        for (const auto& line : cap.Lines()) lines.push_back(line.text);
        return lines;
    }

    // Belongs to its game object. Some tests destroy that object, and the pointer must not be used
    // afterwards.
    PlovixManager* manager = nullptr;
};

// The manager added in SetUp has to be the one game code reaches through Instance.
TEST_F(PlovixManagerTest, IsTheRegisteredSingleton) { EXPECT_EQ(PlovixManager::Instance(), manager); }

// ---- Log lines and analytics forms ----

struct WrapperCall {
    // Takes the manager as an argument, so the shared table holds no pointer to any one test's
    // manager.
    std::function<void(PlovixManager&)> call;
    const char* log;   // none: the call writes no line
    const char* line;  // the analytics line it sends; none: not an analytics event
};

// Covers the overloads one by one, as their log formats differ in spacing and in how parameters
// are named. The row for ad_rewarded_special_knife expects False, so a test that compares log
// lines has to make that placement unavailable first. In the TrackClick row the first argument is
// logged as the screen and the second as the element, whatever the strings say. A negative amount
// goes through unchanged, as in the row with -5.
const std::vector<WrapperCall>& WrapperCalls() {
    static const std::vector<WrapperCall> calls = {
        {[](PlovixManager& m) { m.ShowBanner(); }, "-----[Plovix]: ShowBanner", nullptr},
        {[](PlovixManager& m) { m.HideBanner(); }, "-----[Plovix]: HideBanner", nullptr},
        {[](PlovixManager& m) { m.ShowInterstitial("ad_interstitial_shop_close"); },
         "-----[Plovix]: ShowInterstitial  place:ad_interstitial_shop_close", nullptr},
        {[](PlovixManager& m) { m.ShowInterstitial("ad_interstitial_hub_close", [] {}); },
         "-----[Plovix]: ShowInterstitial  place:ad_interstitial_hub_close", nullptr},
        {[](PlovixManager& m) { m.IsRewardedAvailable("ad_rewarded_hub_upgrade"); },
         "-----[Plovix]: IsRewardedAvailable  place:ad_rewarded_hub_upgrade  result:True", nullptr},
        {[](PlovixManager& m) { m.IsRewardedAvailable("ad_rewarded_special_knife"); },
         "-----[Plovix]: IsRewardedAvailable  place:ad_rewarded_special_knife  result:False", nullptr},
        {[](PlovixManager& m) { m.ShowRewarded("ad_rewarded_hub_upgrade", [](bool) {}); },
         "-----[Plovix]: ShowRewarded  place:ad_rewarded_hub_upgrade", nullptr},
        {[](PlovixManager& m) { m.TrackLevelStarted(3); }, "-----[Plovix]: TrackLevelStarted  level:3",
         R"({"type":"level_started","level":3})"},
        {[](PlovixManager& m) { m.TrackLevelCompleted(3, 0); }, "-----[Plovix]: TrackLevelCompleted  level:3 score:0",
         R"({"type":"level_completed","level":3,"score":0})"},
        {[](PlovixManager& m) { m.TrackLevelFailed(4, 7); }, "-----[Plovix]: TrackLevelFailed  level:4 score:7",
         R"({"type":"level_failed","level":4,"score":7})"},
        {[](PlovixManager& m) { m.TrackStageStarted(2); }, "-----[Plovix]: TrackStageStarted  level:2",
         R"({"type":"stage_started","level":2})"},
        {[](PlovixManager& m) { m.TrackStageCompleted(1, 2); },
         "-----[Plovix]: TrackStageCompleted  stage:1 level:2", R"({"type":"stage_completed","stage":1,"level":2})"},
        {[](PlovixManager& m) { m.TrackStageFailed(0, 2); }, "-----[Plovix]: TrackStageFailed  stage:0 level:2",
         R"({"type":"stage_failed","stage":0,"level":2})"},
        {[](PlovixManager& m) { m.TrackItem("knife_gold"); }, "-----[Plovix]: TrackItem  item:knife_gold",
         R"({"type":"item","item":"knife_gold"})"},
        {[](PlovixManager& m) { m.TrackScreen("result_screen"); }, "-----[Plovix]: TrackScreen  screen:result_screen",
         R"({"type":"screen","screen":"result_screen"})"},
        {[](PlovixManager& m) { m.TrackClick("fridge_skip", "game_screen"); },
         "-----[Plovix]: TrackClick  screen:fridge_skip element:game_screen",
         R"({"type":"click","screen":"fridge_skip","element":"game_screen"})"},
        {[](PlovixManager& m) { m.TrackSoftIncome(10, 90); }, "-----[Plovix]: TrackSoftIncome  amount:10 total:90",
         R"({"type":"soft_income","amount":10,"total":90})"},
        {[](PlovixManager& m) { m.TrackSoftOutcome(-5, 90); }, "-----[Plovix]: TrackSoftOutcome  amount:-5 total:90",
         R"({"type":"soft_outcome","amount":-5,"total":90})"},
        {[](PlovixManager& m) { m.TrackHardIncome(1, 0); }, "-----[Plovix]: TrackHardIncome  amount:1 total:0",
         R"({"type":"hard_income","amount":1,"total":0})"},
        {[](PlovixManager& m) { m.TrackHardOutcome(2, 3); }, "-----[Plovix]: TrackHardOutcome  amount:2 total:3",
         R"({"type":"hard_outcome","amount":2,"total":3})"},
        {[](PlovixManager& m) { m.TrackSoftIncome(50, 100, "level_finish"); },
         "-----[Plovix]: TrackSoftIncome  amount:50 total:100 place:level_finish",
         R"({"type":"soft_income","amount":50,"total":100,"place":"level_finish"})"},
        {[](PlovixManager& m) { m.TrackSoftOutcome(30, 100, "special_fridge"); },
         "-----[Plovix]: TrackSoftOutcome  amount:30 total:100 place:special_fridge",
         R"({"type":"soft_outcome","amount":30,"total":100,"place":"special_fridge"})"},
        {[](PlovixManager& m) { m.TrackHardIncome(5, 2, "hub_screen"); },
         "-----[Plovix]: TrackHardIncome  amount:5 total:2 place:hub_screen",
         R"({"type":"hard_income","amount":5,"total":2,"place":"hub_screen"})"},
        {[](PlovixManager& m) { m.TrackHardOutcome(5, 7, "shop"); },
         "-----[Plovix]: TrackHardOutcome  amount:5 total:7 place:shop",
         R"({"type":"hard_outcome","amount":5,"total":7,"place":"shop"})"},
        {[](PlovixManager& m) { m.TrackEvent("e"); }, "-----[Plovix]: TrackEvent  eventName:e",
         R"({"type":"event","name":"e","params":[]})"},
        {[](PlovixManager& m) { m.TrackEvent("e", 1); }, "-----[Plovix]: TrackEvent  eventName:e  eventParam:1",
         R"({"type":"event","name":"e","params":[1]})"},
        {[](PlovixManager& m) { m.TrackEvent("e", 1, 2); },
         "-----[Plovix]: TrackEvent  eventName:e  eventParam:1  eventParam2:2",
         R"({"type":"event","name":"e","params":[1,2]})"},
        {[](PlovixManager& m) { m.TrackEvent("e", "t"); }, "-----[Plovix]: TrackEvent  eventName:e  eventParam:t",
         R"({"type":"event","name":"e","params":["t"]})"},
        {[](PlovixManager& m) { m.TrackEvent("e", 1, 2, "t"); },
         "-----[Plovix]: TrackEvent  eventName:e eventParam1:1 eventParam2:2  eventParam:t",
         R"({"type":"event","name":"e","params":[1,2,"t"]})"},
        {[](PlovixManager& m) { m.TrackEvent("e", 1, 2, 3, "t"); },
         "-----[Plovix]: TrackEvent  eventName:e eventParam1:1 eventParam2:2 eventParam3:3  eventParam:t",
         R"({"type":"event","name":"e","params":[1,2,3,"t"]})"},
        {[](PlovixManager& m) { m.TrackEvent("slot_on_screen", "get_gems", "available"); },
         "-----[Plovix]: TrackEvent  eventName:slot_on_screen eventParam:get_gems eventParam2:available",
         R"({"type":"event","name":"slot_on_screen","params":["get_gems","available"]})"},
        {[](PlovixManager& m) { m.TrackEvent("e", 1, "t", "u"); },
         "-----[Plovix]: TrackEvent  eventName:e eventParam1:1 eventParam2:t eventParam3:u",
         R"({"type":"event","name":"e","params":[1,"t","u"]})"},
        {[](PlovixManager& m) { m.TrackEvent("item_lose", 1, 2, "t", "u"); },
         "-----[Plovix]: TrackEvent  eventName:item_lose eventParam1:1 eventParam2:2 eventParam3:t eventParam4:u",
         R"({"type":"event","name":"item_lose","params":[1,2,"t","u"]})"},
        {[](PlovixManager& m) { m.ShowRateAppPopup(); }, "-----[Plovix]: ShowRateAppPopup", nullptr},
        {[](PlovixManager& m) { m.IsGdprApplicable(); }, nullptr, nullptr},
        {[](PlovixManager& m) { m.RevokeGdprConsent(); }, nullptr, nullptr},
        {[](PlovixManager& m) { m.IsInitialized(); }, nullptr, nullptr},
    };
    return calls;
}

TEST_F(PlovixManagerTest, EveryCallWritesItsExactLineWhileLogsAreOn) {
    // The first value switches the placement's availability off; the second, left unset here,
    // concerns the success of a rewarded ad.
    Plovix::setPlacement("ad_rewarded_special_knife", PlacementSettings{false, std::nullopt});
    manager->showLogs = true;
    // A new capture for each row keeps its lines apart from the others. No frame is stepped
    // between rows, so an ad from an earlier row may still be open; the line is expected all the
    // same.
    for (const WrapperCall& c : WrapperCalls()) {
        LogCapture cap;
        c.call(*manager);
        // A row without a log text expects an empty list, so a call that should stay silent fails
        // if it writes anything.
        const std::vector<std::string> expected = c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{};
        EXPECT_EQ(Lines(cap), expected);
    }
}

// Runs the whole table twice, with logs on and with logs off, and compares how much reached the
// SDK. The switch may change the log and nothing else.
TEST_F(PlovixManagerTest, WithLogsOffNothingIsLoggedButTheSdkGetsEveryCall) {
    Plovix::setPlacement("ad_rewarded_special_knife", PlacementSettings{false, std::nullopt});
    // Clears the recorder first and takes both counts before stepping, so the two runs are
    // measured at the same point. The frames stepped afterwards let the second run start without
    // an open ad.
    auto runAll = [&] {
        Plovix::recorder().Clear();
        for (const WrapperCall& c : WrapperCalls()) c.call(*manager);
        const size_t events = Plovix::recorder().Events().size();
        const size_t calls = Plovix::recorder().Calls().size();
        engine::Engine::Step(10);  // let the ads close
        return std::make_pair(events, calls);
    };
    manager->showLogs = true;
    std::pair<size_t, size_t> loggedRun;
    {
        // The block ends this capture before the second one begins, so the lines of the first run
        // cannot be counted in the other.
        LogCapture on;
        loggedRun = runAll();
        // Shows that the logged run really did log; otherwise the comparison would be between two
        // silent runs.
        EXPECT_GT(on.Count(), 0);
    }
    manager->showLogs = false;
    LogCapture off;
    // The run happens inside this check, so the silence of the log has to be checked after it.
    EXPECT_EQ(runAll(), loggedRun);
    EXPECT_EQ(off.Count(), 0);
}

TEST_F(PlovixManagerTest, EveryAnalyticsFormWritesItsLine) {
    // The analytics file is what this test reads, so the SDK is initialised before the first call.
    InitSdk();
    std::vector<std::string> expected;
    for (const WrapperCall& c : WrapperCalls()) {
        c.call(*manager);
        // Rows without an analytics line add nothing here. As the whole file is compared, an ad or
        // consent call that wrote a line would fail the test.
        if (c.line) expected.push_back(c.line);
    }
    EXPECT_EQ(ReadLines(Plovix::analyticsFilePath()), expected);
}

// ---- Interstitials ----

TEST_F(PlovixManagerTest, InterstitialLevelGate) {
    // One setting of the gate: the configured minimum, the stored level number and whether the ad
    // may show.
    struct Case {
        int minLevel;
        int levelNumber;
        bool allowed;
    };
    // The stored number counts from zero and the minimum from one, so the gate is levelNumber + 1
    // >= minLevel. With a minimum of 3, level number 2 gives 3 and passes while 1 gives 2 and is
    // refused; with a minimum of 2, level number 0 is refused. A minimum of 0 or 1 lets the first
    // level through.
    const Case cases[] = {{3, 0, false}, {3, 1, false}, {3, 2, true}, {3, 7, true},
                          {0, 0, true},  {1, 0, true},  {2, 0, false}};
    manager->showLogs = true;
    for (const Case& c : cases) {
        SetMinLevelForInterstitial(c.minLevel);
        SetLevelNumber(c.levelNumber);
        // Cleared per case, so the call count at the end covers just this case's two requests.
        Plovix::recorder().Clear();
        // Both forms have to follow the same gate, with and without a callback.
        for (bool withCallback : {false, true}) {
            LogCapture cap;
            int closes = 0;
            const bool shown = withCallback ? manager->ShowInterstitial("ad_interstitial", [&] { ++closes; })
                                            : manager->ShowInterstitial("ad_interstitial");
            SCOPED_TRACE("min " + std::to_string(c.minLevel) + " level " + std::to_string(c.levelNumber) +
                         (withCallback ? " with callback" : ""));
            EXPECT_EQ(shown, c.allowed);
            EXPECT_EQ(manager->IsInterstitialActive(), c.allowed);
            // The line comes before the gate.
            EXPECT_TRUE(cap.Has("-----[Plovix]: ShowInterstitial  place:ad_interstitial"));
            // A refused request calls back at once, before any frame is played, so game code
            // waiting for the close goes on. An allowed one has not called back yet.
            EXPECT_EQ(closes, withCallback && !c.allowed ? 1 : 0);
            engine::Engine::Step(10);
            // After ten frames either path has called back exactly once; the refused one does not
            // do so again.
            EXPECT_EQ(closes, withCallback ? 1 : 0);
            EXPECT_FALSE(manager->IsInterstitialActive());
        }
        // A refused request does not reach the SDK at all. An allowed case counts 2, one for each
        // form.
        EXPECT_EQ(Plovix::recorder().CallCount("showInterstitial"), c.allowed ? 2 : 0);
    }
}

TEST_F(PlovixManagerTest, InterstitialFlagHoldsUntilTheCloseReport) {
    for (bool withCallback : {false, true}) {
        int closes = 0;
        ASSERT_TRUE(withCallback ? manager->ShowInterstitial("ad_interstitial", [&] { ++closes; })
                                 : manager->ShowInterstitial("ad_interstitial"));
        // The ad stays for five frames: after four the flag is still up and nothing has been
        // called, and the next step closes it.
        engine::Engine::Step(4);
        EXPECT_TRUE(manager->IsInterstitialActive());
        EXPECT_EQ(closes, 0);
        engine::Engine::Step();
        // The flag has to come down in the form without a callback too, so clearing it cannot
        // depend on the caller having passed one.
        EXPECT_FALSE(manager->IsInterstitialActive()) << "with callback " << withCallback;
        EXPECT_EQ(closes, withCallback ? 1 : 0);
    }
}

TEST_F(PlovixManagerTest, InterstitialTheSdkDoesNotShowClearsTheFlagAndCallsBackOnce) {
    // The level gate lets this request pass, and it is the SDK that turns it down, which is a
    // different path from the gate test.
    Plovix::setPlacement("ad_interstitial_shop_close", PlacementSettings{false, std::nullopt});
    int closes = 0;
    EXPECT_FALSE(manager->ShowInterstitial("ad_interstitial_shop_close", [&] { ++closes; }));
    EXPECT_FALSE(manager->IsInterstitialActive());
    // No frame has been stepped, so the callback came from within the call itself.
    EXPECT_EQ(closes, 1);

    // An ad already on screen: the second request shows nothing either.
    ASSERT_TRUE(manager->ShowInterstitial("ad_interstitial", [&] { ++closes; }));
    // The second request gets its own callback at once, taking the count from 1 to 2, while the
    // first is still waiting for its ad to close; that close makes it 3.
    EXPECT_FALSE(manager->ShowInterstitial("ad_interstitial", [&] { ++closes; }));
    EXPECT_EQ(closes, 2);
    engine::Engine::Step(10);
    EXPECT_EQ(closes, 3);
    EXPECT_FALSE(manager->IsInterstitialActive());
}

TEST_F(PlovixManagerTest, CloseReportAfterTheManagerIsGoneStillCallsBack) {
    int closes = 0;
    ASSERT_TRUE(manager->ShowInterstitial("ad_interstitial", [&] { ++closes; }));
    // The ad is still open here. Its close has to reach the caller without going through the
    // destroyed manager.
    engine::Destroy(manager->GetGameObject());
    engine::Engine::Step(10);
    EXPECT_EQ(closes, 1);

    // The same for a rewarded ad, with a new manager since the first is gone. The success flag has
    // to arrive as well as the call.
    auto* second = engine::GameObject::Create("PlovixManager")->AddComponent<PlovixManager>();
    std::vector<bool> reports;
    second->ShowRewarded("ad_rewarded", [&](bool ok) { reports.push_back(ok); });
    engine::Destroy(second->GetGameObject());
    engine::Engine::Step(10);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

// ---- Rewarded ----

TEST_F(PlovixManagerTest, RewardedHoldsTheVideoFlagAndPassesTheSuccessFlag) {
    // Two ways to get no reward: this placement shows but reports no success, and the next one is
    // not available at all. Callers see false for both.
    Plovix::setPlacement("ad_rewarded_special_knife", PlacementSettings{std::nullopt, false});
    Plovix::setPlacement("ad_rewarded_coins_in_shop", PlacementSettings{false, std::nullopt});
    const std::map<std::string, bool> expected = {
        {"ad_rewarded_hub_upgrade", true}, {"ad_rewarded_special_knife", false}, {"ad_rewarded_coins_in_shop", false}};
    for (const auto& [place, success] : expected) {
        std::vector<bool> reports;
        manager->ShowRewarded(place, [&](bool ok) { reports.push_back(ok); });
        // The flag goes up with the request, even for the placement that is not available, so game
        // code sees the same course in each case.
        EXPECT_TRUE(manager->IsVideoActive()) << place;
        engine::Engine::Step(10);
        EXPECT_FALSE(manager->IsVideoActive()) << place;
        // Comparing the whole list checks the value and that it was reported once.
        EXPECT_EQ(reports, std::vector<bool>{success}) << place;
    }
    // A null callback is accepted, and the flag still has to come down when the ad closes.
    manager->ShowRewarded("ad_rewarded_hub_upgrade", nullptr);
    engine::Engine::Step(10);
    EXPECT_FALSE(manager->IsVideoActive());
}

// The manager keeps a flag of its own, so it is checked against the SDK's answer after both calls.
TEST_F(PlovixManagerTest, BannerFlagFollowsShowAndHide) {
    manager->ShowBanner();
    EXPECT_TRUE(manager->IsBannerActive());
    EXPECT_TRUE(Plovix::isBannerShown());
    manager->HideBanner();
    EXPECT_FALSE(manager->IsBannerActive());
    EXPECT_FALSE(Plovix::isBannerShown());
}

// ---- Tutorial ----

TEST_F(PlovixManagerTest, TutorialStepTable) {
    // The numbers are what the analytics receive, so a step must keep its number. There is no 38:
    // the table goes from 37 to 39, and that step is sent under the name "unknown".
    const std::map<int, std::string> expected = {
        {1, "start_loading"},
        {2, "finish_loading"},
        {3, "level1_start_pressed"},
        {4, "level1_ingredients_picked_first"},
        {5, "level1_ingredients_finish"},
        {6, "level1_cutting_start"},
        {7, "level1_cutting_finish"},
        {8, "level1_decoration_start"},
        {9, "level1_decoration_pressed_done"},
        {10, "level1_finish"},
        {11, "level1_map_finish"},
        {12, "level1_screen_ingredients_show"},
        {13, "level1_screen_ingredients_get"},
        {14, "level1_screen_ingredients_finish"},
        {15, "level2_start"},
        {16, "level2_ingredients_finish"},
        {17, "level2_cutting_finish"},
        {18, "level2_decoration_finish"},
        {19, "level2_finish"},
        {20, "level2_delivery"},
        {21, "level2_delivery_get"},
        {22, "level2_prize_delivery_show"},
        {23, "level2_prize_delivery_finish"},
        {24, "level3_start"},
        {25, "level3_ingredients_finish"},
        {26, "level3_cutting_finish"},
        {27, "level3_cooking_finish"},
        {28, "level3_decoration_finish"},
        {29, "level3_finish"},
        {30, "level3_rate_us_show"},
        {31, "level3_rate_us_close"},
        {32, "level3_surprise_box_show"},
        {33, "day1_completed"},
        {34, "day2_hub_show"},
        {35, "day2_hub_press_day_button"},
        {36, "level4_start"},
        {37, "level4_progression_reward"},
        {39, "level5_start"},
        {40, "level5_prize_delivery_show"},
        {41, "level5_prize_delivery_finish"},
    };
    // Compares the complete table, so an added, dropped or renamed step fails here before a single
    // event is sent.
    EXPECT_EQ(PlovixManager::TutorialStepToName(), expected);

    // Tutorial steps go out for new users alone; without this the loop would find no event.
    SetNewUser(true);
    // Goes one past the table at both ends. Steps 0, 38 and 42 have no name, and still have to be
    // sent.
    for (int step = 0; step <= 42; ++step) {
        manager->TrackTutorialStep(step);
        const engine::sdk::AnalyticsEvent* sent = Plovix::recorder().LastEvent();
        ASSERT_NE(sent, nullptr);
        auto name = expected.find(step);
        const std::string stepName = name != expected.end() ? name->second : "unknown";
        // The step comes first, then a 0 and the name. Step 4, for example, begins its parameters
        // with 4, 0 and "level1_ingredients_picked_first".
        EXPECT_EQ(sent->Line(), R"({"type":"event","name":"tutor_step","params":[)" + std::to_string(step) +
                                    R"(,0,")" + stepName + R"(",""]})");
    }
}

TEST_F(PlovixManagerTest, TutorialStepGoesOutOnlyForNewUsers) {
    manager->showLogs = true;
    LogCapture cap;
    // The user is not marked as new yet, so neither an event nor a log line may come out: the
    // check stands ahead of both.
    manager->TrackTutorialStep(4);
    EXPECT_EQ(Plovix::recorder().EventCount("event"), 0);
    EXPECT_EQ(cap.Count(), 0);

    SetNewUser(true);
    manager->TrackTutorialStep(4);
    EXPECT_EQ(Plovix::recorder().EventCount("event"), 1);
    EXPECT_TRUE(cap.Has("-----[Plovix]: TrackEvent  eventName:tutor_step eventParam1:4 eventParam2:0 "
                        "eventParam3:level1_ingredients_picked_first eventParam4:"));
}

// The level passed in counts from one and the stored number from zero, so a step belongs to the
// level being played when levelNumber equals the stored number + 1.
TEST_F(PlovixManagerTest, TryTrackTutorialStepSendsOnlyDuringItsLevel) {
    struct Case {
        bool newUser;
        int currentLevelNumber;
        int levelNumber;
        bool sent;
    };
    // Stored 0 with level 1, and stored 2 with level 3, are sent. Stored 1 with level 1 is a level
    // already finished, stored 0 with level 2 is one still ahead, and the last case matches but
    // the user is not new.
    const Case cases[] = {
        {true, 0, 1, true}, {true, 1, 1, false}, {true, 0, 2, false}, {true, 2, 3, true},
        {true, 3, 3, false}, {false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SetNewUser(c.newUser);
        SetLevelNumber(c.currentLevelNumber);
        // The recorder keeps events across cases, so it is cleared to make the count 0 or 1 for
        // this case.
        Plovix::recorder().Clear();
        manager->TryTrackTutorialStep(c.levelNumber, 4);
        EXPECT_EQ(Plovix::recorder().EventCount("event"), c.sent ? 1 : 0)
            << "new " << c.newUser << " current " << c.currentLevelNumber << " level " << c.levelNumber;
    }
}

// ---- Other ----

TEST_F(PlovixManagerTest, ConsentAndInitialisationAreTheSdksAnswers) {
    EXPECT_TRUE(manager->IsGdprApplicable());
    // Changes one value in a copy of the current settings, so the fixture's timings stay as they
    // were.
    SdkSettings s = Plovix::settings();
    s.gdprApplicable.reset();
    Plovix::setSettings(s);
    // The same manager gives a new answer after the settings change, so it has to ask the SDK
    // again instead of remembering. With no value set the answer is false.
    EXPECT_FALSE(manager->IsGdprApplicable());
    manager->RevokeGdprConsent();
    EXPECT_TRUE(Plovix::isGdprConsentRevoked());

    // Read before InitSdk and again after it; creating the manager does not by itself make the SDK
    // count as initialised.
    EXPECT_FALSE(manager->IsInitialized());
    InitSdk();
    EXPECT_TRUE(manager->IsInitialized());
}

// The config holds English and French texts for one message, and the manager is told of two
// language changes in turn.
TEST_F(PlovixManagerTest, LanguageChangeRebuildsTheMessagesTableForTheSystemLanguage) {
    // The path is set before InitSdk, so the file is there to be loaded during initialisation.
    Plovix::setRemoteConfigPath(
        WriteFile("remote.json", R"({"messages": [{"key": "m", "texts": {"en": "Hello", "fr": "Bonjour"}}]})"));
    InitSdk();
    // The language is set on the manager by hand and the change is then announced, so the test
    // does not depend on the machine's own language.
    manager->systemLanguage = engine::sdk::SystemLanguage::French;
    manager->OnSystemLanguageChange();
    EXPECT_EQ(Plovix::getLocalizedMessages().at("m"), std::vector<std::string>{"Bonjour"});
    // There is no Korean text, so the message falls back to English. The list again holds a single
    // text, so the table was rebuilt and the French one did not stay behind.
    manager->systemLanguage = engine::sdk::SystemLanguage::Korean;
    manager->OnSystemLanguageChange();
    EXPECT_EQ(Plovix::getLocalizedMessages().at("m"), std::vector<std::string>{"Hello"});
}

}  // namespace
}  // namespace kitchen::testing
