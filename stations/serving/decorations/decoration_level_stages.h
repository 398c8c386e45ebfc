#pragma once

#include "core/recipes/stages/hot_dish_decoration_recipe_stage.h"
#include "core/recipes/stages/kebab_decoration_recipe_stage.h"
#include "core/recipes/stages/pie_decoration_recipe_stage.h"
#include "core/recipes/stages/rotating_ball_decoration_recipe_stage.h"
#include "core/recipes/stages/salad_decoration_recipe_stage.h"
#include "core/recipes/stages/waffle_decoration_recipe_stage.h"
#include "engine/reactive/disposable.h"
#include "stations/serving/decorations/base_decoration_level_stage.h"

namespace kitchen {

// The hot dish decorated on its plate.
class HotDishDecorationLevelStage
    : public BaseDecorationLevelStage<HotDishDecorationType, HotDishDecorationRecipeStage> {
public:
    LevelStageType StageType() const override { return LevelStageType::HotDishDecoration; }
};

// The salad decorated in its bowl.
class SaladDecorationLevelStage : public BaseDecorationLevelStage<SaladDecorationType, SaladDecorationRecipeStage> {
public:
    LevelStageType StageType() const override { return LevelStageType::SaladDecoration; }
};

// The pie decorated on its plate.
class PieDecorationLevelStage : public BaseDecorationLevelStage<PieDecorationType, PieDecorationRecipeStage> {
public:
    LevelStageType StageType() const override { return LevelStageType::PieDecoration; }
};

// The waffle decorated on its plate.
class WaffleDecorationLevelStage
    : public BaseDecorationLevelStage<WaffleDecorationType, WaffleDecorationRecipeStage> {
public:
    LevelStageType StageType() const override { return LevelStageType::WaffleDecoration; }
};

// The kebab, decorated with the salad's kinds.
class KebabDecorationLevelStage : public BaseDecorationLevelStage<SaladDecorationType, KebabDecorationRecipeStage> {
public:
    LevelStageType StageType() const override { return LevelStageType::KebabDecoration; }
};

// The toppings the ice-cream ball rolls through: it decorates the container
// of the stage after it, and has done enough once that container holds
// minParticlesCount objects (or a tool reports its minimum, whichever first).
class RotatingBallDecorationLevelStage
    : public BaseDecorationLevelStage<RotatingBallDecorationType, RotatingBallDecorationRecipeStage> {
public:
    int minParticlesCount = 10;

    LevelStageType StageType() const override { return LevelStageType::RotatingBallDecoration; }
    const char* InterstitialPlace() const override { return "ad_interstitial_ice_cream_decoration_stage_completed"; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

protected:
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;

private:
    void CheckParticlesCount();

    engine::DisposableSlot particlesCountCheckDisposable;
};

}  // namespace kitchen
