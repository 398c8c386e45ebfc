#pragma once

#include <memory>

#include "core/level/level_stage.h"
#include "core/recipes/stages/ice_cream_recipe_stage.h"
#include "stations/serving/ice_cream/ice_cream.h"

namespace kitchen {

// The ice cream passes through: it is built with a random ball and cone
// with the level, the stage moves on a frame after it starts, and as it
// finishes the ice cream becomes its container, to be served.
class IceCreamLevelStage : public LevelStage {
public:
    engine::Ref<kitchen::IceCream> iceCream;

    LevelStageType StageType() const override { return LevelStageType::IceCream; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedIceCreamRecipeStage; }
    // Empty: no ad.
    const char* InterstitialPlace() const override { return ""; }
    kitchen::IceCream* IceCream() const { return iceCream.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

protected:
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    std::shared_ptr<IceCreamRecipeStage> _cachedIceCreamRecipeStage;
};

}  // namespace kitchen
