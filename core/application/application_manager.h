#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/application/time_scale_controller.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "foundation/singletons/scene_singleton.h"

namespace kitchen {

// The main scene's application manager: fixes the screen's orientation,
// creates the scene's managers from templates, owns the eased global time
// scale, keeps the player's progress on disk when the application pauses,
// quits or runs short of memory, and announces the application's lifecycle.
class ApplicationManager : public SceneSingleton<ApplicationManager> {
public:
    static inline engine::Action<> OnGameMemoryWarning;
    static inline engine::Action<bool> OnGamePause;
    static inline engine::Action<> OnGameStart;
    static inline engine::Action<> OnGameStop;
    static inline engine::Action<> OnGameLoaded;
    static inline engine::Action<> OnGameUnload;
    static inline engine::Action<> OnGameRestart;

    // Templates of the scene's managers, created as children on wake;
    // emptied once they are.
    std::vector<engine::Ref<engine::GameObject>> managers;

    const std::vector<engine::Ref<engine::GameObject>>& LoadedManagers() const { return loadedManagers; }
    TimeScaleController* TimeController() const { return timeController.get(); }
    bool IsApplicationPaused() const { return isApplicationPaused; }

    void ChangeTimeScale(float resultTimeScale, float duration, std::optional<engine::AnimationCurve> curve = {},
                         int priority = 0, bool isForced = false);
    // Freezes the game (time scale 0) and holds the time-scale blend.
    void PauseApplication();
    void ResumeApplication();
    void StartGame() { OnGameStart.Invoke(); }
    void StopGame() { OnGameStop.Invoke(); }
    void RestartApplication() { OnGameRestart.Invoke(); }
    // Raises OnGameMemoryWarning, then flushes the preference store.
    void MemoryWarningCallback();

    // The platform's lifecycle: going to the background flushes the store
    // before OnGamePause; quitting raises OnGameUnload before the flush.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::GameObject>> loadedManagers;
    std::unique_ptr<TimeScaleController> timeController;
    bool isApplicationPaused = false;
};

}  // namespace kitchen
