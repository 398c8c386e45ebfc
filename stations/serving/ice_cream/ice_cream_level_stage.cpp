/*
 * Creates the ice cream as the level is set up, then lets the stage pass by itself. Both state
 * changes wait one frame through NextFrameThen before reporting back.
 */
#include "stations/serving/ice_cream/ice_cream_level_stage.h"

#include <utility>

#include "core/level/level.h"
#include "engine/core/routine.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

// The step is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle.
engine::Routine NextFrameThen(std::function<void()> step) {
    co_await engine::NextFrame{};
    step();
}

}  // namespace

void IceCreamLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                    std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, recipe, recipeStage, prev, next);
    _cachedIceCreamRecipeStage = std::dynamic_pointer_cast<IceCreamRecipeStage>(recipeStage);
    // Built here, not at the start of this stage, because a rolling-ball stage before it needs the
    // ball earlier.
    if (kitchen::IceCream* cream = iceCream.Get())
        cream->Create();
    else
        engine::Log::Error("IceCreamLevelStage: no ice cream authored; nothing is served");
}

void IceCreamLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, std::function<void()> onFinishCallback) {
    StartCoroutine(NextFrameThen([this, done = std::move(onFinishCallback)] {
        // The start is reported as finished before the level is asked to move on.
        done();
        if (Level* level = CachedLevel()) level->StartNextStage();
    }));
}

void IceCreamLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, std::function<void()> onFinishCallback) {
    StartCoroutine(NextFrameThen([this, done = std::move(onFinishCallback)] {
        if (kitchen::IceCream* cream = iceCream.Get()) tablewareContainer = cream;
        done();
    }));
}

}  // namespace kitchen
