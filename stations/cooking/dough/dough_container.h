#pragma once

#include <functional>

#include "core/tableware/tableware_container.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "foundation/tweens/mtween_animation.h"
#include "stations/cooking/dough/dough_level_progress_checker.h"
#include "stations/cooking/grill/grillable.h"

namespace kitchen {

class LevelStage;

// The pie pan of the dough stage: the bag pipes dough into it, the oven
// bakes the pie it holds and fixes the loose pieces into it, and at the
// hand-over the pie is lifted out along a high arc into the receiver.
class DoughContainer : public TablewareContainer {
public:
    engine::Ref<kitchen::DoughLevelProgressChecker> doughLevelProgressChecker;
    // Renders the dough into a texture while the dough stage plays.
    engine::Ref<engine::Camera> _renderTextureCamera;
    engine::Ref<MTweens::MTweenAnimation> bakePieAnimation;
    engine::Ref<engine::Transform> pie;
    float moveOutPieDuration = 2.0f;
    float moveOutPieHeight = 18.0f;
    engine::Ref<Grillable> pieGrillable;

    kitchen::DoughLevelProgressChecker* DoughLevelProgressChecker() const { return doughLevelProgressChecker.Get(); }
    Grillable* PieGrillable() const { return pieGrillable.Get(); }
    engine::Transform* Pie() const { return pie.Get(); }

    void StartInteract();
    void StopInteract();
    // Plays the bake look over its length times the duration; a duration of
    // 0 or less shows it baked at once.
    void BakePie(float duration);
    // Fixes the loose pieces lying in the pan into the pie over the next
    // three physics steps.
    void PreparePie();
    // The pie keeps its dough.
    void RemoveDough(LevelStage* /*stage*/) {}
    void SetBakeFillAmount(float fillAmount);
    // Lifts the pie into the receiver, then calls back; with no pie only calls back.
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer, std::function<void()> onFinishCallback) override;

protected:
    void Awake() override;

private:
    void Capture(engine::Collider* other);
};

}  // namespace kitchen
