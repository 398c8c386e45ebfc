#pragma once

#include <memory>

#include "core/level/level_stage.h"
#include "core/recipes/stages/blender_recipe_stage.h"
#include "core/tableware/translate_settings.h"
#include "engine/reactive/disposable.h"
#include "stations/cooking/blender/blender.h"
#include "stations/cooking/blender/blender_controller.h"
#include "stations/cooking/timing/ingame_progress_bars.h"
#include "stations/cooking/timing/qte_judgement.h"

namespace kitchen {

// The blending stage: the pieces the stage before dropped into the jug
// become its liquid; the player holds to run the motor and lets go when the
// liquid stands in the band, which scores; the jug then pours into the next
// stage's container. A stage without its jug, presets or recipe data logs
// it and moves on unscored.
class BlenderLevelStage : public LevelStage {
public:
    engine::Ref<IngameProgressBar> ingameProgressBar;
    engine::Ref<kitchen::Blender> blender;
    engine::Ref<engine::Transform> blenderTransform;
    TranslateSettings translateSettings;
    engine::Ref<engine::Transform> additionalTranslateTransform;
    bool useBezier = false;
    // The overlay that holds the bar: shown only while the stage plays.
    engine::Ref<engine::GameObject> barsRoot;

    LevelStageType StageType() const override { return LevelStageType::BlenderStage; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedBlenderRecipeStage; }
    const std::shared_ptr<BlenderRecipeStage>& CachedBlenderRecipeStage() const {
        return _cachedBlenderRecipeStage;
    }
    const char* InterstitialPlace() const override { return "ad_interstitial_blender_stage_completed"; }
    kitchen::Blender* Blender() const { return blender.Get(); }
    BlenderController* Controller() const;
    // Whether the stage has what it needs to be played and scored.
    bool IsPlayable() const { return _isPlayable; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

protected:
    void Awake() override;
    void Start() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    void OnBlendComplete();

    std::shared_ptr<BlenderRecipeStage> _cachedBlenderRecipeStage;
    engine::DisposableSlot _updateProgressDisposable;
    bool _isPlayable = false;
};

// Where the jug's fill stands against its bands (closed bounds, perfect first).
QteJudgement JudgeBlend(const kitchen::Blender& blender);

}  // namespace kitchen
