#pragma once

#include <memory>

#include "core/level/level_stage.h"
#include "core/recipes/stages/clean_recipe_stage.h"

namespace kitchen {

// A pause after the drink: it borrows the previous stage's container, shows
// the stage for its duration and asks for the next stage. It expects to be
// the level's last stage; anywhere else its finish reports at once.
class CleanLevelStage : public LevelStage {
public:
    float levelStageDuration = 3.0f;
    engine::Ref<engine::Transform> prevTablewareContainerTransform;

    LevelStageType StageType() const override { return LevelStageType::Clean; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedCleanRecipeStage; }
    const char* InterstitialPlace() const override { return nullptr; }
    engine::Transform* PrevTablewareContainerTransform() const { return prevTablewareContainerTransform.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

protected:
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    std::shared_ptr<CleanRecipeStage> _cachedCleanRecipeStage;
};

}  // namespace kitchen
