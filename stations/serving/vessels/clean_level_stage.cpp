#include "stations/serving/vessels/clean_level_stage.h"

#include "core/player/player_controller.h"
#include "stations/serving/vessels/vessel_level_stage.h"

namespace kitchen {

void CleanLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _cachedCleanRecipeStage = std::dynamic_pointer_cast<CleanRecipeStage>(recipeStage);
}

void CleanLevelStage::StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    SetTablewareContainer(prevStage ? prevStage->TablewareContainer() : nullptr);
    ShowPassiveStage(*this, prevStage, true, true, levelStageDuration, std::move(onFinishCallback));
}

void CleanLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Its container is the previous stage's: there is nothing to hand over,
    // and a level must never wait on this stage.
    onFinishCallback();
}

}  // namespace kitchen
