#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/player/i_interactable.h"
#include "core/recipes/stages/popcorn_cooking_recipe_stage.h"
#include "core/tableware/translate_settings.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/routine.h"
#include "engine/reactive/disposable.h"
#include "foundation/values/min_max.h"
#include "stations/serving/popcorn/corn.h"
#include "stations/serving/cylinder_movement.h"
#include "stations/serving/popcorn/corn_peeler.h"

namespace kitchen {

// The player runs the peeler over a vertical cylinder round the cob; the
// kernels it knocks loose fall into the pan and pop. Progress is the share
// of loosened kernels over requiredFillProgress; at 1 the stage ends,
// drops every kernel left and carries the pan to the next stage's box.
class PopcornCookingLevelStage : public LevelStage, public IInteractable, public CylinderMovement {
public:
    // Authored.
    engine::Ref<kitchen::Corn> corn;
    engine::Ref<CornPeeler> cornPeeler;
    float peelerInstallationAngle = 270.0f;
    float peelerInstallationHeight = 0.0f;
    AnimationInfo peelerInstallationAnimationInfo;
    engine::Ref<engine::Transform> peelerHideTransform;
    AnimationInfo peelerHideAnimationInfo;
    float requiredFillProgress = 0.9f;
    float popcornCookingWaitDuration = 0.5f;
    float finishStageDelay = 0.5f;
    TranslateSettings translateSettings;

    LevelStageType StageType() const override { return LevelStageType::PopcornCooking; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedRecipeStage; }
    const char* InterstitialPlace() const override { return "ad_interstitial_popcorn_cooking_stage_completed"; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const std::vector<engine::Object*>& contentItems) override;

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    engine::Vector3 Centre() const;
    engine::Vector3 AimFrom(const engine::Vector3& position) const;
    // The cob's speed factor for the peeler at this angle: -1 at the arc's
    // start, 0 in its middle, 1 at its end; 0 for an arc whose ends meet.
    float SpeedFactor(float angle) const;

protected:
    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override;

private:
    void HandOver(std::function<void()> onFinishCallback);

    std::shared_ptr<PopcornCookingRecipeStage> _cachedRecipeStage;
    bool _isPointerDown = false;
    engine::Vector3 _previousPosition{0.0f};
    engine::DisposableSlot _fillProgressDisposable;
    engine::Ref<LevelStage> _next;
};

}  // namespace kitchen
