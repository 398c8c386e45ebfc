/*
 * Sets up the thrower stage for breading: initialization first runs the shared setup, then keeps
 * the recipe stage under its breading type, which RecipeStage() hands back.
 */
#pragma once

#include "core/recipes/stages/skewer_breading_recipe_stage.h"
#include "stations/serving/skewer/skewer_thrower_level_stage.h"

namespace kitchen {

// The breading coat.
class SkewerBreadingLevelStage : public SkewerThrowerLevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::SkewerBreading; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedRecipeStage; }
    const char* InterstitialPlace() const override { return "ad_interstitial_skewer_breading_stage_completed"; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override {
        SkewerThrowerLevelStage::Initialize(level, recipe, recipeStage, prev, next);
        // The cast gives null when the recipe stage is of another type, and RecipeStage() then
        // returns null, as it does before Initialize has run.
        _cachedRecipeStage = std::dynamic_pointer_cast<SkewerBreadingRecipeStage>(recipeStage);
    }

private:
    std::shared_ptr<SkewerBreadingRecipeStage> _cachedRecipeStage;
};

}  // namespace kitchen
