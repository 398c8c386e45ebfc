/*
 * Runs a stage that takes no input and ends by time alone. Starting reports back at once and then
 * sets the timer for the next stage, while finishing and clearing have nothing to wait for and
 * call back immediately.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/level/level_stage.h"
#include "core/recipes/stages/popcorn_serving_recipe_stage.h"

namespace kitchen {

// Shows the filled popcorn box for a moment and moves on; as the recipe's
// last stage its box is what the customer gets.
class PopcornServingLevelStage : public LevelStage {
public:
    float levelStageDuration = 0.5f;

    LevelStageType StageType() const override { return LevelStageType::PopcornServing; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedRecipeStage; }
    const char* InterstitialPlace() const override { return nullptr; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override {
        LevelStage::Initialize(level, recipe, recipeStage, prev, next);
        // Null if the recipe stage is of another type, which RecipeStage() then passes on.
        _cachedRecipeStage = std::dynamic_pointer_cast<PopcornServingRecipeStage>(recipeStage);
    }

protected:
    void StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) override {
        // The start is reported before the countdown is set, so the whole of levelStageDuration
        // comes after it.
        if (onFinishCallback) onFinishCallback();
        StartNextStageAfter(levelStageDuration);
    }
    void FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) override {
        if (onFinishCallback) onFinishCallback();
    }
    void ClearStateInternal(std::function<void()> onFinishCallback) override {
        if (onFinishCallback) onFinishCallback();
    }

private:
    std::shared_ptr<PopcornServingRecipeStage> _cachedRecipeStage;
};

}  // namespace kitchen
