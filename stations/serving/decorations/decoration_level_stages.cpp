/*
 * Adds to the rotating ball stage a completion check that runs alongside the base stage logic.
 * Starting the stage subscribes CheckParticlesCount to updates, and the check raises the minimum
 * progress event once the container is full enough. The subscription ends at that point or when
 * the stage finishes, whichever comes first.
 */
#include "stations/serving/decorations/decoration_level_stages.h"

#include "engine/reactive/rx.h"

namespace kitchen {

void RotatingBallDecorationLevelStage::Initialize(Level* level, std::shared_ptr<IRecipe> recipe,
                                                  std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                                  ILevelStage* next) {
    BaseDecorationLevelStage::Initialize(level, recipe, recipeStage, prev, next);
    // Tested after the base has run, so a container already set by then is kept.
    if (next && !TablewareContainer()) SetTablewareContainer(next->TablewareContainer());
}

void RotatingBallDecorationLevelStage::StartStateInternal(ILevelStage* prevStage,
                                                          std::function<void()> onFinishCallback) {
    BaseDecorationLevelStage::StartStateInternal(prevStage, std::move(onFinishCallback));
    particlesCountCheckDisposable.Set(
        engine::Rx::EveryUpdate().Subscribe([this] { CheckParticlesCount(); }).AddTo(this));
}

void RotatingBallDecorationLevelStage::CheckParticlesCount() {
    ITablewareContainer* container = TablewareContainer();
    if (!container || static_cast<int>(container->CookedObjects().size()) < minParticlesCount) return;
    // Stopping the poll before raising the event keeps a later update from raising it again. With
    // the default of 10, nine objects keep polling and the tenth ends it.
    particlesCountCheckDisposable.Dispose();
    OnMinProgressReached().Invoke();
    // Dropping the listeners means a later raise of the same event no longer reaches them.
    OnMinProgressReached().Clear();
}

void RotatingBallDecorationLevelStage::FinishStateInternal(ILevelStage* nextStage,
                                                           std::function<void()> onFinishCallback) {
    BaseDecorationLevelStage::FinishStateInternal(nextStage, std::move(onFinishCallback));
    // The stage can finish below the minimum, so the poll may still be running here.
    particlesCountCheckDisposable.Dispose();
}

}  // namespace kitchen
