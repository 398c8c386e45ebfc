#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/level/kinds/level_stage_type.h"
#include "core/level/level_behaviour_state.h"
#include "core/level/level_stage_rating.h"
#include "core/recipes/i_recipe.h"
#include "core/recipes/recipe_stage.h"
#include "core/tableware/i_tableware_container.h"
#include "engine/core/object.h"
#include "engine/reactive/reactive_property.h"

namespace kitchen {

class Level;
class PlayerController;

// How the level and the neighbouring stages see a stage of the row.
class ILevelStage {
public:
    virtual ~ILevelStage() = default;

    // May be none.
    virtual ITablewareContainer* TablewareContainer() const = 0;
    // The neighbours the last StartStage received; none before it.
    virtual ILevelStage* PrevStage() const = 0;
    virtual ILevelStage* NextStage() const = 0;
    virtual std::shared_ptr<IRecipe> Recipe() const = 0;
    virtual std::shared_ptr<IRecipeStage> RecipeStage() const = 0;
    virtual LevelStageType StageType() const = 0;
    virtual engine::ReactiveProperty<LevelBehaviourState>& CurrentState() = 0;
    // The stage's progress for its UI.
    virtual engine::ReactiveProperty<float>& StageProgress() = 0;
    virtual LevelStageRating* Rating() const = 0;
    virtual void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                            ILevelStage* prev, ILevelStage* next) = 0;
    virtual void SetPlayerController(PlayerController* playerController) = 0;
    virtual void StartStage(ILevelStage* prevStage, ILevelStage* nextStage, std::function<void()> onFinishCallback) = 0;
    virtual void FinishStage(ILevelStage* nextStage, std::function<void()> onFinishCallback) = 0;
    virtual void TranslateCameraToLoad(bool immediately, std::function<void()> onFinishCallback) = 0;
    virtual void TranslateCamera(bool immediately, std::function<void()> onFinishCallback) = 0;
    virtual void SetInitialCameraTransform() = 0;
    // The equipped shop items of the level; each stage picks the kinds it dresses itself with.
    virtual void Customize(const std::vector<engine::Object*>& contentItems) = 0;
};

}  // namespace kitchen
