#include "engine/sdk/plovix.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/log.h"
#include "engine/util/read_file.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace kitchen::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::sdk::PlacementSettings;
using engine::sdk::Plovix;
using engine::sdk::PlovixConfiguration;
using engine::sdk::SdkSettings;
using engine::sdk::SystemLanguage;

// The defaults are what the tests expect when a file gives nothing, so changing them changes those
// checks. The member names listed in the macro are also the keys in the JSON text.
struct TestRecord {
    int level = 3;
    float delay = 2.5f;
    std::string name;
    ENGINE_JSON_RECORD(TestRecord, level, delay, name)
};

// Builds a configuration that init accepts: it has an app key, without which init is refused, and
// names TestRecord as the type that the remote file fills.
PlovixConfiguration WithRecord() {
    PlovixConfiguration configuration;
    configuration.appKey = "testkey";
    configuration.setGameConfigType<TestRecord>();
    return configuration;
}

// Durations are counted in frames, not seconds, so tests can step to the exact frame in which an
// ad closes.
SdkSettings QuickAds(int showFrames) {
    SdkSettings s;
    s.initFrames = 3;
    s.adShowFrames = showFrames;
    return s;
}

// ---- Start-up ----

using PlovixStartTest = SdkTest;

TEST_F(PlovixStartTest, ProgressRisesOverTheInitFramesThenReportsInitialised) {
    SdkSettings s;
    s.initFrames = 4;
    Plovix::setSettings(s);
    EXPECT_FLOAT_EQ(Plovix::getInitializationProgress(), 0.0f);

    Plovix::init(WithRecord());
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        // Checked before each step, so the SDK must still be starting after three of the four
        // frames and be ready only after the last.
        EXPECT_FALSE(Plovix::isInitialized()) << "frame " << i;
        engine::Engine::Step();
        seen.push_back(Plovix::getInitializationProgress());
    }
    // Progress is frames done over initFrames, 1/4 to 4/4. These quarters are exact in a float, so
    // the lists can be compared for equality.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(Plovix::isInitialized());
}

TEST_F(PlovixStartTest, InitWithoutAppKeyOrTwiceIsLoggedAndIgnored) {
    LogCapture cap;
    Plovix::init(PlovixConfiguration{});
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    // Gives an init that was wrongly accepted plenty of frames to show itself.
    engine::Engine::Step(20);
    EXPECT_FALSE(Plovix::isInitialized());
    EXPECT_FLOAT_EQ(Plovix::getInitializationProgress(), 0.0f);

    Plovix::init(WithRecord());
    Plovix::init(WithRecord());
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
    // Three calls were made, but only the accepted one is recorded: neither the call without a key
    // nor the repeated one counts.
    EXPECT_EQ(Plovix::recorder().CallCount("init"), 1);
}

TEST_F(PlovixStartTest, AuthoredSettingsCarryTheAppKey) {
    // The key is authored data, never a constant of the code.
    const std::string& key = Plovix::settings().appKey;
    // An empty key would pass the loop below without a single check, so the length is asserted
    // first.
    ASSERT_EQ(key.size(), 7u);
    for (char c : key) EXPECT_TRUE(c >= 'a' && c <= 'z') << key;
}

TEST_F(PlovixStartTest, ApplicationLoadedIsRecorded) {
    Plovix::applicationLoaded();
    EXPECT_EQ(Plovix::recorder().CallCount("applicationLoaded"), 1);
}

// ---- Remote configuration ----

using PlovixRemoteConfigTest = SdkTest;

TEST_F(PlovixRemoteConfigTest, RecordHasItsDefaultsBeforeInit) {
    // No init has named the record type yet, and the getter still hands out a record with its
    // defaults.
    EXPECT_EQ(Plovix::getGameConfig<TestRecord>().level, 3);
}

TEST_F(PlovixRemoteConfigTest, FileFillsTheRecordAndMissingMembersKeepDefaults) {
    // Three things that must not warn: a null member counts as missing, delay is absent, and other
    // is a key the record does not have.
    Plovix::setRemoteConfigPath(WriteFile("remote.json", R"({"level": 7, "name": null, "other": true})"));
    LogCapture cap;
    InitSdk(WithRecord());
    const TestRecord& record = Plovix::getGameConfig<TestRecord>();
    EXPECT_EQ(record.level, 7);
    EXPECT_FLOAT_EQ(record.delay, 2.5f);
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(cap.Count(LogLevel::Warning), 0);
}

TEST_F(PlovixRemoteConfigTest, UnreadableFilesGiveDefaults) {
    struct Case {
        const char* label;
        // Points into text owned elsewhere, so the string behind the deep case must stay alive
        // until the loop ends.
        const char* text;  // none: no file at all
        int warnings;
    };
    // A parser that recursed for each of the 100000 brackets could run out of stack. The bound
    // turns the text down before that, although its level member is well formed.
    const std::string deep = R"({"level": 7, "name": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const Case cases[] = {
        {"missing", nullptr, 0},
        {"nested past the bound", deep.c_str(), 1},
        {"bad syntax", R"({"level": 7,)", 1},
        {"empty", "", 1},
        {"not an object", "[1, 2]", 1},
        {"wrong member type", R"({"level": "seven", "name": "x"})", 1},
    };
    for (const Case& c : cases) {
        // Clears the record and path of the case before, so that defaults seen below come from
        // this case.
        engine::Engine::Reset();
        const auto path = c.text ? WriteFile("remote.json", c.text) : scratch / "absent.json";
        Plovix::setRemoteConfigPath(path);
        LogCapture cap;
        InitSdk(WithRecord());
        const TestRecord& record = Plovix::getGameConfig<TestRecord>();
        EXPECT_EQ(record.level, 3) << c.label;
        // In the last case name is a proper string and still stays empty: one member of the wrong
        // type discards the whole record, not just that member.
        EXPECT_EQ(record.name, "") << c.label;
        EXPECT_EQ(cap.Count(LogLevel::Warning), c.warnings) << c.label;
        EXPECT_EQ(cap.Count(LogLevel::Error), 0) << c.label;
        // A missing file is an ordinary state and stays silent. A file that exists but cannot be
        // used is named in the warning.
        if (c.warnings) {
            EXPECT_TRUE(cap.HasSubstring(path.string())) << c.label;
        }
    }
}

TEST_F(PlovixRemoteConfigTest, PipesDevicesFoldersAndHugeFilesGiveDefaultsWithOneWarning) {
    ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0600), 0);  // a plain read would wait for a writer for ever
    std::filesystem::create_directory(scratch / "folder");
    // Growing the file by resizing puts it one byte over the limit without writing that much data
    // here.
    std::filesystem::resize_file(WriteFile("huge.json", "{"), engine::kMaxReadFileBytes + 1);
    // The device has no end and the pipe has no writer, so a reader that did not look at the kind
    // of file first would not come back from either.
    const std::filesystem::path paths[] = {"/dev/zero", scratch / "fifo", scratch / "folder", scratch / "huge.json"};
    for (const auto& path : paths) {
        engine::Engine::Reset();
        Plovix::setRemoteConfigPath(path);
        LogCapture cap;
        InitSdk(WithRecord());
        EXPECT_EQ(Plovix::getGameConfig<TestRecord>().level, 3) << path;
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1) << path;
        EXPECT_EQ(cap.Count(LogLevel::Error), 0) << path;
        EXPECT_TRUE(cap.HasSubstring("Remote configuration " + path.string() + " was not read")) << path;
    }
}

TEST_F(PlovixRemoteConfigTest, DefaultPathIsTheAuthoredFile) {
    EXPECT_EQ(Plovix::remoteConfigPath(),
              std::filesystem::path(engine::Assets::Root()) / "sdk" / "remote_config.json");
    Plovix::setRemoteConfigPath(scratch / "x.json");
    EXPECT_EQ(Plovix::remoteConfigPath(), scratch / "x.json");
    // An empty path drops the override and brings the authored file back.
    Plovix::setRemoteConfigPath({});
    EXPECT_EQ(Plovix::remoteConfigPath().filename(), "remote_config.json");
}

TEST_F(PlovixRemoteConfigTest, MessagesTableTakesTheLanguageOrEnglish) {
    Plovix::setRemoteConfigPath(WriteFile("remote.json", R"({
        "messages": [
            {"key": "greeting", "texts": {"en": "Hello", "de": "Hallo"}},
            {"key": "greeting", "texts": {"en": "Hi", "de": ""}},
            {"key": "bye", "texts": {"en": "Bye", "zh-Hans": "Zaijian"}}
        ]})"));
    InitSdk(WithRecord());
    // The raw list keeps all three entries. Only the table built below gathers the two greetings
    // under one key.
    ASSERT_EQ(Plovix::getRemoteMessages().size(), 3u);

    Plovix::rebuildLocalizedMessages(SystemLanguage::German);
    using Table = std::map<std::string, std::vector<std::string>>;
    // In German the first greeting is Hallo. The second has an empty text and bye has none, so
    // both take English. Texts under one key keep the order of the file.
    EXPECT_EQ(Plovix::getLocalizedMessages(), (Table{{"bye", {"Bye"}}, {"greeting", {"Hallo", "Hi"}}}));

    Plovix::rebuildLocalizedMessages(SystemLanguage::ChineseSimplified);
    // Only bye has a zh-Hans text, so the greetings are English again. Hallo is gone, which shows
    // that a rebuild replaces the table and does not add to it.
    EXPECT_EQ(Plovix::getLocalizedMessages(), (Table{{"bye", {"Zaijian"}}, {"greeting", {"Hello", "Hi"}}}));
    EXPECT_EQ(Plovix::recorder().CallCount("rebuildLocalizedMessages"), 2);
}

TEST_F(PlovixRemoteConfigTest, MalformedMessagesAreSkippedWithOneWarning) {
    Plovix::setRemoteConfigPath(WriteFile("remote.json", R"({"level": 9,
        "messages": [{"key": "a", "texts": {"en": "A"}}, {"key": 5}, "x"]})"));
    LogCapture cap;
    InitSdk(WithRecord());
    // Two entries are malformed, one with a number as its key and one that is no object, yet they
    // share one warning. The good entry and the level beside them are still taken.
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Plovix::getRemoteMessages().size(), 1u);
    EXPECT_EQ(Plovix::getGameConfig<TestRecord>().level, 9);
}

// ---- Ads ----

class PlovixAdsTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Ads last five frames unless a test sets something else. Only the zero-frame test calls
        // init, so ads can be shown before it.
        Plovix::setSettings(QuickAds(5));
    }
};

TEST_F(PlovixAdsTest, InterstitialClosesOnceAfterItsFramesEvenWithTimeFrozen) {
    // Ad time counts frames and not scaled game time, so a game that freezes time while an ad
    // shows still gets its close report.
    engine::Time::SetTimeScale(0.0f);
    int closes = 0;
    ASSERT_TRUE(Plovix::showInterstitial("ad_interstitial", [&] { ++closes; }));
    EXPECT_TRUE(Plovix::isAdShowing());
    engine::Engine::Step(4);
    EXPECT_EQ(closes, 0);
    engine::Engine::Step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Plovix::isAdShowing());
    // Further frames must not bring a second report for the same ad.
    engine::Engine::Step(20);
    EXPECT_EQ(closes, 1);
}

TEST_F(PlovixAdsTest, InterstitialIsRefusedWhenUnavailableOrAnotherAdShows) {
    // The first member scripts availability and the second the reward. An empty optional leaves
    // the answer to the general settings.
    Plovix::setPlacement("ad_interstitial_hub_close", PlacementSettings{false, std::nullopt});
    int closes = 0;
    EXPECT_FALSE(Plovix::showInterstitial("ad_interstitial_hub_close", [&] { ++closes; }));
    ASSERT_TRUE(Plovix::showInterstitial("ad_interstitial", [&] { ++closes; }));
    EXPECT_FALSE(Plovix::showInterstitial("ad_interstitial", [&] { ++closes; }));
    // Starts as true so that the final check fails if the callback does not come. A refused
    // rewarded ad reports false through its callback, while a refused interstitial returns false
    // and drops its callback.
    bool rewarded = true;
    Plovix::showRewarded("ad_rewarded", [&](bool ok) { rewarded = ok; });
    engine::Engine::Step(30);
    // Of the three requests one was unavailable and one came while an ad was showing, so only the
    // middle one reports a close.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(rewarded);
}

TEST_F(PlovixAdsTest, CloseReportComesInALaterFrameEvenForOneFrameAds) {
    Plovix::setSettings(QuickAds(1));
    int64_t closedAt = -1;
    const int64_t shownAt = engine::Time::FrameCount();
    ASSERT_TRUE(Plovix::showInterstitial("ad_interstitial", [&] { closedAt = engine::Time::FrameCount(); }));
    EXPECT_EQ(closedAt, -1);
    engine::Engine::Step();
    // The report must not come from inside showInterstitial, because the caller may not have
    // finished its own work when the callback runs.
    EXPECT_EQ(closedAt, shownAt + 1);
}

// Shows an ad from its first Update, before the SDK's own frame work.
class AdInUpdate : public engine::Component {
public:
    // The value -1 means not yet. In shownAt it also keeps Update from asking more than once.
    int64_t shownAt = -1, closedAt = -1;
    bool rewardedClosed = false;

protected:
    void Update() override {
        if (shownAt >= 0) return;
        shownAt = engine::Time::FrameCount();
        // Both are asked for in one frame, so the second finds an ad already showing. Its report
        // must wait for a later frame as well, refused or not.
        Plovix::showInterstitial("ad_interstitial", [this] { closedAt = engine::Time::FrameCount(); });
        Plovix::showRewarded("ad_rewarded", [this](bool) { rewardedClosed = true; });
    }
};

TEST_F(PlovixAdsTest, ZeroFrameSettingsStillCloseInALaterFrame) {
    SdkSettings s = QuickAds(0);
    s.initFrames = 0;
    Plovix::setSettings(s);
    Plovix::init(WithRecord());
    EXPECT_FLOAT_EQ(Plovix::getInitializationProgress(), 0.0f);
    auto* shower = engine::GameObject::Create("shower")->AddComponent<AdInUpdate>();
    // Update asks for the ads and the SDK's own work follows in the same step. Zero initFrames
    // completes start-up in this step, but a zero-frame ad must not close in it.
    engine::Engine::Step();
    EXPECT_TRUE(Plovix::isInitialized());
    ASSERT_GE(shower->shownAt, 0);
    EXPECT_EQ(shower->closedAt, -1);
    EXPECT_FALSE(shower->rewardedClosed);
    engine::Engine::Step();
    EXPECT_EQ(shower->closedAt, shower->shownAt + 1);
    EXPECT_TRUE(shower->rewardedClosed);
}

TEST_F(PlovixAdsTest, RewardedAnswersPerPlacement) {
    struct Case {
        const char* place;
        PlacementSettings script;
        bool available;
        bool success;
        // A shown ad reports after its five frames. An unavailable one has nothing to show and
        // reports failure after one.
        int frames;  // until the close report
    };
    const Case cases[] = {
        {"ad_rewarded_hub_upgrade", {}, true, true, 5},
        {"ad_rewarded_special_knife", {std::nullopt, false}, true, false, 5},
        {"ad_rewarded_coins_in_shop", {false, std::nullopt}, false, false, 1},
    };
    for (const Case& c : cases) {
        Plovix::setPlacement(c.place, c.script);
        EXPECT_EQ(Plovix::isRewardedAvailable(c.place), c.available) << c.place;
        std::vector<bool> reports;
        Plovix::showRewarded(c.place, [&](bool ok) { reports.push_back(ok); });
        // Stops one frame before the report is due, which for the unavailable placement means no
        // step at all.
        engine::Engine::Step(c.frames - 1);
        EXPECT_TRUE(reports.empty()) << c.place;
        // Passes the due frame by far, so a second report would be seen, and the ad is over before
        // the next case starts.
        engine::Engine::Step(10);
        EXPECT_EQ(reports, std::vector<bool>{c.success}) << c.place;
    }
}

TEST_F(PlovixAdsTest, CloseCallbackMayAskForTheNextAd) {
    int closes = 0;
    // The callback passes itself on, which a plain lambda cannot do by name. It holds the variable
    // by reference, so the variable must outlive the last ad.
    std::function<void()> again = [&] {
        // Works only if the closed ad no longer counts as showing when its callback runs;
        // otherwise the request would be refused. Three ads of five frames need 15 of the 30
        // steps.
        if (++closes < 3) Plovix::showInterstitial("ad_interstitial", again);
    };
    ASSERT_TRUE(Plovix::showInterstitial("ad_interstitial", again));
    engine::Engine::Step(30);
    EXPECT_EQ(closes, 3);
}

TEST_F(PlovixAdsTest, ResetDropsAdsThatAreStillShowing) {
    int closes = 0;
    ASSERT_TRUE(Plovix::showInterstitial("ad_interstitial", [&] { ++closes; }));
    Plovix::showBanner();
    engine::Engine::Reset();
    engine::Engine::Step(30);
    // The waiting callback is dropped, not called. After a reset it could refer to objects that no
    // longer exist.
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(Plovix::isBannerShown());
}

TEST_F(PlovixAdsTest, BannerIsShownUntilHidden) {
    Plovix::showBanner();
    EXPECT_TRUE(Plovix::isBannerShown());
    Plovix::hideBanner();
    EXPECT_FALSE(Plovix::isBannerShown());
    EXPECT_EQ(Plovix::recorder().CallCount("showBanner"), 1);
    EXPECT_EQ(Plovix::recorder().CallCount("hideBanner"), 1);
}

// ---- Analytics ----

using PlovixAnalyticsTest = SdkTest;

TEST_F(PlovixAnalyticsTest, EveryFormWritesItsLine) {
    // Pairs one tracking call with the exact text it must produce, so the order of the keys is
    // checked along with the values.
    struct Case {
        std::function<void()> send;
        const char* line;
    };
    const std::vector<Case> cases = {
        {[] { Plovix::trackLevelStarted(3); }, R"({"type":"level_started","level":3})"},
        {[] { Plovix::trackLevelCompleted(3, 0); }, R"({"type":"level_completed","level":3,"score":0})"},
        {[] { Plovix::trackLevelFailed(4, 2); }, R"({"type":"level_failed","level":4,"score":2})"},
        {[] { Plovix::trackStageStarted(5); }, R"({"type":"stage_started","level":5})"},
        {[] { Plovix::trackStageCompleted(1, 5); }, R"({"type":"stage_completed","stage":1,"level":5})"},
        {[] { Plovix::trackStageFailed(2, 5); }, R"({"type":"stage_failed","stage":2,"level":5})"},
        {[] { Plovix::trackItem("knife_01"); }, R"({"type":"item","item":"knife_01"})"},
        {[] { Plovix::trackScreen("main_menu"); }, R"({"type":"screen","screen":"main_menu"})"},
        {[] { Plovix::trackClick("settings", "main_menu"); },
         R"({"type":"click","screen":"settings","element":"main_menu"})"},
        {[] { Plovix::trackSoftIncome(10, 90); }, R"({"type":"soft_income","amount":10,"total":90})"},
        {[] { Plovix::trackSoftOutcome(10, 90); }, R"({"type":"soft_outcome","amount":10,"total":90})"},
        {[] { Plovix::trackHardIncome(1, 2); }, R"({"type":"hard_income","amount":1,"total":2})"},
        {[] { Plovix::trackHardOutcome(1, 2); }, R"({"type":"hard_outcome","amount":1,"total":2})"},
        {[] { Plovix::trackSoftIncome(50, 0, "level_finish"); },
         R"({"type":"soft_income","amount":50,"total":0,"place":"level_finish"})"},
        {[] { Plovix::trackSoftOutcome(20, 70, "special_fridge"); },
         R"({"type":"soft_outcome","amount":20,"total":70,"place":"special_fridge"})"},
        {[] { Plovix::trackHardIncome(5, 1, "hub_screen"); },
         R"({"type":"hard_income","amount":5,"total":1,"place":"hub_screen"})"},
        {[] { Plovix::trackHardOutcome(5, 6, "shop"); },
         R"({"type":"hard_outcome","amount":5,"total":6,"place":"shop"})"},
        {[] { Plovix::trackEvent("e0"); }, R"({"type":"event","name":"e0","params":[]})"},
        {[] { Plovix::trackEvent("e1", 7); }, R"({"type":"event","name":"e1","params":[7]})"},
        {[] { Plovix::trackEvent("e2", 7, 8); }, R"({"type":"event","name":"e2","params":[7,8]})"},
        {[] { Plovix::trackEvent("e3", "a"); }, R"({"type":"event","name":"e3","params":["a"]})"},
        {[] { Plovix::trackEvent("e4", 1, 2, "a"); }, R"({"type":"event","name":"e4","params":[1,2,"a"]})"},
        {[] { Plovix::trackEvent("e5", 1, 2, 3, "a"); }, R"({"type":"event","name":"e5","params":[1,2,3,"a"]})"},
        {[] { Plovix::trackEvent("slot_on_screen", "get_gems", "available"); },
         R"({"type":"event","name":"slot_on_screen","params":["get_gems","available"]})"},
        {[] { Plovix::trackEvent("e7", 1, "a", "b"); }, R"({"type":"event","name":"e7","params":[1,"a","b"]})"},
        {[] { Plovix::trackEvent("item_lose", 1, 2, "a", "b"); },
         R"({"type":"event","name":"item_lose","params":[1,2,"a","b"]})"},
    };
    // Done before anything is sent, since events tracked earlier are held back from the file.
    InitSdk();
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        c.send();
        ASSERT_NE(Plovix::recorder().LastEvent(), nullptr);
        EXPECT_EQ(Plovix::recorder().LastEvent()->Line(), c.line);
        expected.push_back(c.line);
    }
    // The loop compared the recorder's copy. The file must hold the same lines in the same order,
    // with nothing in between.
    EXPECT_EQ(ReadLines(Plovix::analyticsFilePath()), expected);
    EXPECT_EQ(Plovix::analyticsFilePath(), scratch / "data" / "analytics.jsonl");
}

TEST_F(PlovixAnalyticsTest, EventsBeforeInitAreWrittenOnceInitialised) {
    Plovix::trackScreen("loading");
    EXPECT_EQ(Plovix::recorder().EventCount("screen"), 1);
    // The recorder has the event at once, but no file exists until the SDK is initialised. The
    // held line is then written ahead of later ones.
    EXPECT_FALSE(std::filesystem::exists(Plovix::analyticsFilePath()));
    InitSdk();
    Plovix::trackScreen("main_menu");
    EXPECT_EQ(ReadLines(Plovix::analyticsFilePath()),
              (std::vector<std::string>{R"({"type":"screen","screen":"loading"})",
                                        R"({"type":"screen","screen":"main_menu"})"}));
}

TEST_F(PlovixAnalyticsTest, TextsAreWrittenAsValidJson) {
    InitSdk();
    Plovix::trackEvent("quote\"line\nend", std::string_view("tab\t\\"));
    const auto lines = ReadLines(Plovix::analyticsFilePath());
    // The name contains a line break. It has to be escaped, or one event would spread over two
    // lines and break a reader that takes one record per line.
    ASSERT_EQ(lines.size(), 1u);
    engine::json::Value parsed;
    ASSERT_TRUE(engine::json::Parse(lines[0], parsed));
    EXPECT_EQ(parsed["name"], "quote\"line\nend");
    EXPECT_EQ(parsed["params"][0], "tab\t\\");

    // Bytes that are not UTF-8 (a truncated name, say) still give a line of JSON.
    Plovix::trackScreen(std::string("menu\xC3", 5));
    Plovix::trackClick(std::string("\xFF\xFE", 2), "ok");
    const auto more = ReadLines(Plovix::analyticsFilePath());
    ASSERT_EQ(more.size(), 3u);
    for (const std::string& line : more) {
        engine::json::Value each;
        EXPECT_TRUE(engine::json::Parse(line, each)) << line;
    }
    EXPECT_EQ(Plovix::recorder().EventCount("click"), 1);
}

TEST_F(PlovixAnalyticsTest, UnwritableFolderKeepsEventsInMemoryWithOneError) {
    // A plain file takes the name of the folder that should hold the analytics file, so the folder
    // cannot be created.
    WriteFile("data", "a file where the folder should be");
    InitSdk();
    LogCapture cap;
    Plovix::trackScreen("a");
    Plovix::trackScreen("b");
    // Both events fail to reach the disk but only the first failure is logged, which keeps the log
    // readable in a long session. The recorder still has both.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_EQ(Plovix::recorder().EventCount("screen"), 2);
}

// ---- Localisation ----

class PlovixLocalizationTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Besides two ordinary texts the file has one with more placeholders than there can be
        // values and one entry that is a number.
        WriteFile("assets/localization/en.json",
                  R"({"day_x": "Day", "score": "{0} of {1}", "five": "{0}{1}{2}{3}{4}{5}", "bad": 3})");
        // Moves the asset root into scratch, so the lookups read this file and not the shipped
        // one.
        engine::Assets::SetRoot((scratch / "assets").string());
        Plovix::setSettings(SdkSettings{});
    }
};

TEST_F(PlovixLocalizationTest, TextsFillUpToFiveValues) {
    LogCapture cap;
    EXPECT_EQ(Plovix::getLocalizedString("day_x"), "Day");
    EXPECT_EQ(Plovix::getLocalizedString("score", "3", std::string("5")), "3 of 5");
    // A placeholder without a value stays in the text as it is. The same goes for {5} below, the
    // sixth placeholder, as at most five values can be given.
    EXPECT_EQ(Plovix::getLocalizedString("score", "3"), "3 of {1}");
    EXPECT_EQ(Plovix::getLocalizedString("five", "a", "b", "c", "d", "e"), "abcde{5}");
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1);  // "bad" is not a text
}

TEST_F(PlovixLocalizationTest, MissingKeyGivesTheKeyAndWarnsOnce) {
    LogCapture cap;
    EXPECT_EQ(Plovix::getLocalizedString("recipe_soup"), "recipe_soup");
    EXPECT_EQ(Plovix::getLocalizedString("recipe_soup", "x"), "recipe_soup");
    // One warning is for the number in en.json when the file is read, the other for the missing
    // key. The second lookup of that key adds none.
    EXPECT_EQ(cap.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(cap.HasSubstring("'recipe_soup'"));
}

TEST_F(PlovixLocalizationTest, LanguageComesFromSettings) {
    WriteFile("assets/localization/de.json", R"({"day_x": "Tag"})");
    SdkSettings s;
    s.language = "de";
    // New settings replace texts that were already read in another language.
    Plovix::setSettings(s);
    EXPECT_EQ(Plovix::getLocalizedString("day_x"), "Tag");

    LogCapture cap;
    // A language code chooses a file name, so one with path parts in it is refused with a warning
    // and the English texts are used.
    s.language = "../../secret";
    Plovix::setSettings(s);
    EXPECT_EQ(Plovix::getLocalizedString("day_x"), "Day");
    EXPECT_EQ(Plovix::getLocalizedString("day_x"), "Day");
    EXPECT_EQ(cap.Count(LogLevel::Warning), 2);  // the code, and "bad" in en.json
}

TEST(PlovixShippedTexts, EnglishFileReads) {
    engine::Engine::Reset();
    LogCapture cap;
    EXPECT_EQ(Plovix::getLocalizedString("day_x"), "Day");
    // Nothing logged means that each entry of the shipped file is a text, since an entry of
    // another kind warns when the file is read.
    EXPECT_EQ(cap.Count(), 0);
}

// ---- Settings ----

TEST(SdkSettingsTest, MembersOfTheWrongKindKeepTheirDefaults) {
    LogCapture cap;
    SdkSettings s;
    // Each member is judged by itself. Zero initFrames, a text for adShowFrames and a number for
    // ad_y give the three warnings, null leaves gdprApplicable unset without one, and the good
    // members still apply.
    ASSERT_TRUE(SdkSettings::Parse(R"({"appKey": "abcdefg", "initFrames": 0, "adShowFrames": "ten",
        "adsAvailable": false, "gdprApplicable": null,
        "placements": {"ad_rewarded_x": {"rewardedSuccess": false}, "ad_y": 3}})",
                                   s));
    EXPECT_EQ(s.appKey, "abcdefg");
    EXPECT_EQ(s.initFrames, 10);
    EXPECT_EQ(s.adShowFrames, 60);
    EXPECT_FALSE(s.gdprApplicable.has_value());
    EXPECT_EQ(cap.Count(LogLevel::Warning), 3);
    EXPECT_FALSE(s.IsAdAvailable("ad_rewarded_x"));  // falls back to adsAvailable
    EXPECT_FALSE(s.IsRewardedSuccess("ad_rewarded_x"));
    // A placement without an entry takes the general answer, which is success by default.
    EXPECT_TRUE(s.IsRewardedSuccess("ad_other"));
}

TEST(SdkSettingsTest, MalformedTextLeavesSettingsAlone) {
    LogCapture cap;
    SdkSettings s;
    s.appKey = "kept";
    EXPECT_FALSE(SdkSettings::Parse("{\"appKey\": ", s));
    // Valid JSON that is no object is refused just like text that breaks off. Each gives false and
    // one warning, and the settings passed in keep their values.
    EXPECT_FALSE(SdkSettings::Parse("[]", s));
    EXPECT_EQ(s.appKey, "kept");
    EXPECT_EQ(cap.Count(LogLevel::Warning), 2);
}

// ---- Prompts, consent and support ----

using PlovixPromptsTest = SdkTest;

TEST_F(PlovixPromptsTest, AnswersComeFromSettingsAndEveryCallIsRecorded) {
    SdkSettings s;
    s.rateAppAnswer = false;
    s.gdprApplicable = true;
    Plovix::setSettings(s);
    EXPECT_FALSE(Plovix::showRateAppPopup());
    Plovix::showCustomRateAppPopup(false);
    // The answer is optional, so a caller can tell yes and no apart from a setting that was left
    // out.
    EXPECT_EQ(Plovix::isGdprApplicable(), std::optional<bool>(true));
    EXPECT_FALSE(Plovix::isGdprConsentRevoked());
    Plovix::revokeGdprConsent();
    EXPECT_TRUE(Plovix::isGdprConsentRevoked());
    Plovix::showSupportPage("");

    std::vector<std::string> names;
    for (const auto& call : Plovix::recorder().Calls()) names.push_back(call.name);
    // The calls are listed in the order they were made. isGdprConsentRevoked was asked twice and
    // is not among them, so that query leaves no record.
    EXPECT_EQ(names, (std::vector<std::string>{"showRateAppPopup", "showCustomRateAppPopup", "isGdprApplicable",
                                               "revokeGdprConsent", "showSupportPage"}));
    // Arguments are kept as text, so the bool appears as the word false.
    EXPECT_EQ(Plovix::recorder().LastCall("showCustomRateAppPopup")->args, std::vector<std::string>{"false"});
}

}  // namespace
}  // namespace kitchen::testing
