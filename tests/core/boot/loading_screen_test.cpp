/*
 * Runs the boot from the loading screen to the wake of the main scene and checks what holds it
 * back, what a first launch records and how malformed remote texts are met. Boot() prepares the
 * SDK, the remote configuration and the main scene; the tests then step the engine until
 * mainSceneWoke is set and read the settings, statistics and recorded events. The loading bar test
 * skips Boot() and drives the bar through the static LoadProgress.
 */
#include "core/boot/loading_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/plovix_load_progress.h"
#include "core/config/plovix_game_config.h"
#include "core/settings/game_settings.h"
#include "core/settings/level_result_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::sdk::Plovix;

// A loading scene over an SDK that takes sdkFrames to start and a main scene
// that loads in five frames; the main scene's wake is noted.
class BootTest : public testing::EngineTest {
protected:
    void Boot(int sdkFrames, const PlovixGameConfig& config = {}) {
        engine::sdk::SdkSettings settings;
        settings.initFrames = sdkFrames;
        Plovix::setSettings(settings);
        engine::sdk::PlovixConfiguration configuration;
        configuration.appKey = "testkey";
        configuration.setGameConfigType<PlovixGameConfig>();
        Plovix::init(configuration);
        Plovix::setGameConfig(config);
        // Runs when the main scene wakes, so it catches the order of events: 10.25 is what a
        // default PlovixGameConfig carries, and seeing it here means that the configuration was
        // applied before the scene woke, not just at some later time.
        engine::SceneManager::RegisterScene(LoadingScreen::kMainSceneName, [this] {
            mainSceneWoke = true;
            mainSceneSawRemote = GameSettings::Instance()->progressionPerLevel == 10.25f;
        });
        engine::SceneManager::SetLoadProgressPerFrame(0.2f);
        // The screen is added last, once the SDK, its configuration and the scene to be loaded are
        // all in place.
        screen = GameObject::Create("Loading")->AddComponent<LoadingScreen>();
    }
    // Picks out the events that mention the tutorial in their type or their data, in recorded
    // order, so a test can check the steps by position.
    std::vector<std::string> TutorialSteps() const {
        std::vector<std::string> steps;
        for (const auto& e : Plovix::recorder().Events())
            if (e.Type() == "tutor_step" || e.data.dump().find("tutor") != std::string::npos) steps.push_back(e.Line());
        return steps;
    }

    LoadingScreen* screen = nullptr;
    bool mainSceneWoke = false;
    bool mainSceneSawRemote = false;
};

TEST_F(BootTest, TheMainSceneWaitsAtNineTenthsForTheRemoteConfiguration) {
    Boot(40);
    // The scene needs 5 frames and has had 20, but the SDK needs 40. The load is therefore held at
    // 0.9 by the missing configuration alone.
    Engine::Step(20);
    EXPECT_FALSE(mainSceneWoke);
    EXPECT_FLOAT_EQ(LoadingScreen::LoadProgress, 0.9f);
    EXPECT_FALSE(screen->WasRemoteConfigApplied());
    ASSERT_TRUE(Engine::RunUntil([&] { return mainSceneWoke; }, 60));
    EXPECT_TRUE(mainSceneSawRemote);
}

TEST_F(BootTest, FirstLaunchMarksTheNewUserSetsTheStartCoinsAndSendsBothSteps) {
    PlovixGameConfig config;
    config.startCoinsCount = 150;
    Boot(2, config);
    ASSERT_TRUE(Engine::RunUntil([&] { return mainSceneWoke; }, 60));
    Engine::Step(2);
    StatisticsManager* statistics = StatisticsManager::Instance();
    EXPECT_TRUE(statistics->IsNewUser().Value());
    // The first-launch flag is already cleared once the boot is over, while the new-user flag
    // stays set. Code that runs after the boot has to ask for the latter.
    EXPECT_FALSE(statistics->IsFirstLaunch().Value());
    EXPECT_EQ(statistics->CoinsCount().Value(), 150);
    EXPECT_TRUE(Plovix::isBannerShown());
    const auto steps = TutorialSteps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NE(steps[0].find("start_loading"), std::string::npos);
    EXPECT_NE(steps[1].find("finish_loading"), std::string::npos);
}

TEST_F(BootTest, ALaterLaunchLeavesTheCoinsAndSendsNoStep) {
    // Set before Boot(), because the launch acts on these values. The 7 coins differ from the
    // configured 150, so an overwrite would show.
    StatisticsManager::Instance()->IsFirstLaunch() = false;
    StatisticsManager::Instance()->CoinsCount() = 7;
    PlovixGameConfig config;
    config.startCoinsCount = 150;
    Boot(2, config);
    ASSERT_TRUE(Engine::RunUntil([&] { return mainSceneWoke; }, 60));
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 7);
    EXPECT_TRUE(TutorialSteps().empty());
}

TEST_F(BootTest, AMalformedTextIsLoggedAndTheBootStillActivates) {
    PlovixGameConfig config;
    // One text is cut short and the other is no JSON at all. Each should give a warning of its
    // own, and the level result table must still have entries afterwards.
    config.serializedLevelResultSettingsString = "{\"resultInfos\": [";
    config.recipeBookSettingsSerializedString = "not json";
    Boot(2, config);
    engine::LogCapture cap;
    ASSERT_TRUE(Engine::RunUntil([&] { return mainSceneWoke; }, 60));
    EXPECT_GE(cap.Count(engine::LogLevel::Warning), 2);
    EXPECT_FALSE(LevelResultSettings::Instance()->ResultInfos().empty());
}

TEST_F(BootTest, TheLoadingBarNeverShrinks) {
    GameObject* bar = GameObject::Create("Bar");
    auto* mask = GameObject::Create("Mask", bar->GetTransform())->AddComponent<engine::RectTransform>();
    auto* progress = bar->AddComponent<PlovixLoadProgress>();
    progress->maskTransform = mask;
    progress->penTransform = GameObject::Create("Pen", bar->GetTransform())->GetTransform();
    // LoadProgress is static and belongs to no screen, so the bar can be tested without a
    // LoadingScreen object.
    LoadingScreen::LoadProgress = 1.0f;
    Engine::Step();
    const float full = progress->CurrentSizeProgress();
    // No SDK has started: its share is 0, the scene's is 0.6 of 200.
    EXPECT_FLOAT_EQ(full, 120.0f);
    LoadingScreen::LoadProgress = 0.0f;
    Engine::Step();
    // The progress fell from 1 to 0, yet the size stays at 120, and both the mask's width and the
    // pen's x position keep to that same figure.
    EXPECT_FLOAT_EQ(progress->CurrentSizeProgress(), full);
    EXPECT_FLOAT_EQ(mask->GetSizeDelta().x, full);
    EXPECT_FLOAT_EQ(progress->penTransform->GetLocalPosition().x, full);
}

}  // namespace
}  // namespace kitchen
