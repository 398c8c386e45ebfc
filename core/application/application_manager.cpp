/*
 * Turns the engine's callbacks into the game's static lifecycle events. Awake builds the managers
 * and the time controller, Start then raises the loaded event before the start event, and Update
 * drives the controller while the application is not paused. ChangeTimeScale only hands over a
 * request, so the scale itself moves in later Update calls.
 */
#include "core/application/application_manager.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "foundation/persistence/custom_prefs.h"
#include "world/tournament/tournament_manager.h"

namespace kitchen {

void ApplicationManager::Awake() {
    SceneSingleton<ApplicationManager>::Awake();

    using engine::Screen;
    using engine::ScreenOrientation;
    Screen::SetAutorotateAllowed(ScreenOrientation::Portrait, true);
    Screen::SetAutorotateAllowed(ScreenOrientation::PortraitUpsideDown, true);
    Screen::SetAutorotateAllowed(ScreenOrientation::LandscapeLeft, false);
    Screen::SetAutorotateAllowed(ScreenOrientation::LandscapeRight, false);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);

    // Empty links are skipped, so loadedManagers can end up shorter than the template list.
    for (const engine::Ref<engine::GameObject>& manager : managers) {
        const engine::GameObject* source = manager.Get();
        if (!source) continue;
        engine::GameObject* created = engine::Instantiate(source, GetTransform(), true);
        created->SetName(source->GetName());
        loadedManagers.emplace_back(created);
    }
    managers.clear();

    timeController = std::make_unique<TimeScaleController>(engine::Time::TimeScale());
    TournamentManager::Instance()->Initialize();
}

void ApplicationManager::Start() {
    OnGameLoaded.Invoke();
    OnGameStart.Invoke();
}

void ApplicationManager::Update() {
    // The blend runs on unscaled time, so without the pause check an unfinished one would
    // overwrite the zero scale set by PauseApplication.
    if (!isApplicationPaused && timeController) timeController->Update(engine::Time::UnscaledDeltaTime());
}

void ApplicationManager::OnDestroy() { SceneSingleton<ApplicationManager>::OnDestroy(); }

void ApplicationManager::ChangeTimeScale(float resultTimeScale, float duration,
                                         std::optional<engine::AnimationCurve> curve, int priority, bool isForced) {
    TimeScaleDesc desc;
    desc.isForced = isForced;
    desc.priority = priority;
    desc.resultTimeScale = resultTimeScale;
    desc.duration = duration;
    desc.curve = std::move(curve);
    // Before Awake there is no controller, and the request is dropped.
    if (timeController) timeController->SetTimeScaleDesc(desc);
}

void ApplicationManager::PauseApplication() {
    isApplicationPaused = true;
    engine::Time::SetTimeScale(0.0f);
}

void ApplicationManager::ResumeApplication() {
    isApplicationPaused = false;
    engine::Time::SetTimeScale(1.0f);
}

void ApplicationManager::MemoryWarningCallback() {
    OnGameMemoryWarning.Invoke();
    // Saved after the event, so that preferences written by its listeners are flushed too.
    CustomPrefs::Save();
}

void ApplicationManager::OnApplicationPause(bool paused) {
    if (paused) CustomPrefs::Save();
    OnGamePause.Invoke(paused);
}

void ApplicationManager::OnApplicationQuit() {
    OnGameUnload.Invoke();
    CustomPrefs::Save();
}

}  // namespace kitchen
