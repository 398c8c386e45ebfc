#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace kitchen {

// The loading scene: loads the main scene with its activation held back,
// waits for the SDK, applies the remote configuration and preloads the
// hubs. The main scene is activated once its load has reached 0.9 and the
// configuration has been applied, so its settings carry their remote values
// when its objects wake.
class LoadingScreen : public engine::Component {
public:
    static inline const std::string kMainSceneName = "SampleScene";

    // The main scene's load progress, 0..1; read by the loading bar.
    static inline float LoadProgress = 0.0f;

    // Applies the configuration the SDK holds now.
    void ApplyRemote();
    bool WasRemoteConfigApplied() const { return _wasRemoteConfigApplied; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine SceneLoadingRoutine();
    engine::Routine WaitingRoutine();
    engine::Routine HubLoadingRoutine();

    bool _wasRemoteConfigApplied = false;
    std::shared_ptr<engine::AsyncOperation> _load;
};

}  // namespace kitchen
