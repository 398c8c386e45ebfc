#pragma once

#include <functional>

#include "core/level/level_stage.h"
#include "core/tableware/serving_vessel.h"
#include "core/tableware/translate_settings.h"
#include "engine/core/transform.h"

namespace kitchen {

// A stage that only shows its vessel: it takes no input, shows the vessel
// for levelStageDuration seconds and then asks for the next stage; when it
// finishes it carries the vessel to the next station's container, lets that
// container take the food over and takes the empty vessel home. A next stage
// that decorates the dish in place, no next stage, or a next stage without a
// container keeps the vessel where it is and finishes at once.
class VesselLevelStage : public LevelStage {
public:
    TranslateSettings translateSettings;
    float levelStageDuration = 3.0f;
    engine::Ref<engine::Transform> additionalTranslateTransform;
    bool useBezier = false;

    // Vessel stages never show an interstitial.
    const char* InterstitialPlace() const override { return nullptr; }
    // The vessel this stage shows and carries; none when it has none.
    virtual ServingVessel* Vessel() const = 0;
    // Its home pose on the stage's table.
    virtual engine::Transform* HomeTransform() const = 0;

protected:
    // The kind of the next stage that decorates the dish in this vessel.
    virtual LevelStageType KeepInPlaceStageType() const = 0;
    // Whether the start moves the camera to the stage's view first.
    virtual bool MovesCameraAtStart() const { return false; }
    // Gets the vessel ready to be shown when the stage starts.
    virtual void PrepareVessel(ServingVessel& vessel) = 0;

    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }
};

// Shows the stage for its duration: the shared start of the passive stages.
// Moves the camera first when asked (at once for the level's first stage),
// then starts the timer that asks for the next stage and reports the start.
void ShowPassiveStage(LevelStage& stage, ILevelStage* prevStage, bool moveCamera, bool animateAlways, float seconds,
                      std::function<void()> onFinishCallback);

}  // namespace kitchen
