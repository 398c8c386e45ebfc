/*
 * Sets up the thrower stage for roasting: it keeps the recipe stage under its roasting type and
 * declares its own start and finish steps, along with a smoke threshold and a slot for a
 * disposable.
 */
#pragma once

#include "core/recipes/stages/skewer_roasting_recipe_stage.h"
#include "stations/serving/skewer/skewer_thrower_level_stage.h"

namespace kitchen {

// The roasting coat: the stand's smoke rises once the progress reaches
// progressForSmokeEffect and stays until the stage finishes.
class SkewerRoastingLevelStage : public SkewerThrowerLevelStage {
public:
    float progressForSmokeEffect = 0.15f;

    LevelStageType StageType() const override { return LevelStageType::SkewerRoasting; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedRecipeStage; }
    const char* InterstitialPlace() const override { return "ad_interstitial_skewer_roasting_stage_completed"; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override {
        SkewerThrowerLevelStage::Initialize(level, recipe, recipeStage, prev, next);
        // Null when the recipe stage is of another type; the base setup has by then received the
        // stage as it was passed.
        _cachedRecipeStage = std::dynamic_pointer_cast<SkewerRoastingRecipeStage>(recipeStage);
    }

protected:
    // This override and the finish below replace the inherited steps, so what the base class does
    // there runs only when they call it.
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;

private:
    std::shared_ptr<SkewerRoastingRecipeStage> _cachedRecipeStage;
    engine::DisposableSlot progressDisposable;
};

}  // namespace kitchen
