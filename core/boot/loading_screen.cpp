/*
 * Runs the boot as three coroutines that share this object and advance frame by frame. One loads
 * the main scene, one waits for the SDK and then applies the remote configuration, and one starts
 * the hub preload. The first two meet in _wasRemoteConfigApplied: the second sets it, and the
 * first polls it before it allows activation.
 */
#include "core/boot/loading_screen.h"

#include "core/boot/remote_config_applier.h"
#include "core/config/plovix_game_config.h"
#include "core/sdk/plovix_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/sdk/plovix.h"
#include "world/hubs/hub_manager.h"

namespace kitchen {

namespace {

constexpr int kTutorialStartLoading = 1;
constexpr int kTutorialFinishLoading = 2;
constexpr float kActivationProgress = 0.9f;

}  // namespace

void LoadingScreen::Awake() { engine::sdk::Plovix::applicationLoaded(); }

void LoadingScreen::Start() {
    // Static, so the value outlives the screen that wrote it; a new screen has to start it from
    // zero.
    LoadProgress = 0.0f;
    StartCoroutine(SceneLoadingRoutine());
    StartCoroutine(WaitingRoutine());
    StartCoroutine(HubLoadingRoutine());
}

engine::Routine LoadingScreen::SceneLoadingRoutine() {
    co_await engine::NextFrame{};
    _load = engine::SceneManager::LoadSceneAsync(kMainSceneName);
    if (!_load) co_return;
    _load->SetAllowSceneActivation(false);
    // Runs once the main scene is in, after this object is gone.
    _load->completed = [] {
        StatisticsManager* statistics = StatisticsManager::Instance();
        // The first-launch flag has to stay set until here: WaitingRoutine and ApplyRemoteConfig
        // both read it, and both are done with it before activation is allowed.
        if (!statistics->IsFirstLaunch().Value()) return;
        statistics->IsFirstLaunch() = false;
        PlovixManager::Instance()->TrackTutorialStep(kTutorialFinishLoading);
    };
    while (!_load->IsDone()) {
        LoadProgress = _load->Progress();
        // Tested anew each frame because either condition can come last: a load at 0.9 waits here
        // until the configuration is in.
        if (LoadProgress >= kActivationProgress && _wasRemoteConfigApplied) _load->SetAllowSceneActivation(true);
        co_await engine::NextFrame{};
    }
}

engine::Routine LoadingScreen::WaitingRoutine() {
    while (!engine::sdk::Plovix::isInitialized()) co_await engine::NextFrame{};
    StatisticsManager* statistics = StatisticsManager::Instance();
    if (statistics->IsFirstLaunch().Value()) {
        statistics->IsNewUser() = true;
        PlovixManager::Instance()->TrackTutorialStep(kTutorialStartLoading);
    }
    engine::sdk::Plovix::showBanner();
    ApplyRemote();
}

engine::Routine LoadingScreen::HubLoadingRoutine() {
    co_await engine::NextFrame{};
    if (HubManager::DoesInstanceExist()) HubManager::Instance()->LoadOrderedHubs();
}

void LoadingScreen::ApplyRemote() {
    ApplyRemoteConfig(engine::sdk::Plovix::getGameConfig<PlovixGameConfig>());
    // Set whatever the texts held: nothing in them may hold the main scene back.
    _wasRemoteConfigApplied = true;
}

}  // namespace kitchen
