#pragma once

#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/recipes/stages/frying_pan_recipe_stage.h"
#include "core/tableware/translate_settings.h"
#include "stations/cooking/frying_pan/pan_controller.h"
#include "stations/cooking/frying_pan/pan_controller_pairs_strategy.h"
#include "stations/cooking/frying_pan/pan_controller_strategy1.h"
#include "stations/cooking/frying_pan/pan_controller_strategy4.h"
#include "stations/cooking/frying_pan/pan_controller_strategy5.h"
#include "stations/ingredients/hands/hand_place.h"

namespace kitchen {

// The frying stage: the pan, filled by the stage before, slides onto the
// stove; the player fries under the strategy the recipe stage's flags pick
// (pairs of bars: 3; a multi-window bar: 4; else without the hold-to-heat
// flag: 1; else 5) while the pieces brown on the pan's grill; when the
// strategy completes the stage waits its finish delay and asks for the next
// stage, and on finishing tips the food into the next container and takes
// the empty pan away. Strategies 4 and 5 are scored.
class FryingPanLevelStage : public LevelStage {
public:
    engine::Ref<IngameProgressBar> ingameProgressBar;
    engine::Ref<IngameMultiProgressBar> ingameMultiProgressBar;
    engine::Ref<PanControllerStrategy5ProgressBar> panControllerStrategy5ProgressBar;
    engine::Ref<kitchen::PanController> panController;
    engine::Ref<engine::Transform> panTransform;
    engine::Ref<engine::Transform> finalPanTransform;
    TranslateSettings translateSettingsToFinalPanTransform;
    TranslateSettings translateSettings;
    engine::Ref<engine::Transform> additionalTranslateTransform;
    bool useBezier = false;
    float finishStageDelay = 0.5f;
    engine::Ref<HandPlace> handPlace;
    // The overlay that holds the bars: shown only while the stage plays, and
    // the heat bar only for the hold-to-heat strategy.
    engine::Ref<engine::GameObject> barsRoot;

    LevelStageType StageType() const override { return LevelStageType::FryingPanStage; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return cachedFryingPanRecipeStage; }
    const std::shared_ptr<FryingPanRecipeStage>& CachedFryingPanRecipeStage() const { return cachedFryingPanRecipeStage; }
    kitchen::PanController* PanController() const { return panController.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const std::vector<engine::Object*>& contentItems) override;

protected:
    void Awake() override;
    // The bars, awake and filled by now, stay out of sight until the stage plays.
    void Start() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    // Sets up the strategy the flags pick and makes it the controller's.
    PanControllerStrategyBase* ChooseStrategy();
    void OnCompleted();
    void OnStrategy5Complete(PanControllerStrategy5Timer::CompleteState state);
    void OnStrategy4Action(PanControllerStrategy4::QTEResult result);
    engine::Routine MoveProgress(float delay, float share);
    void RemovePan();

    std::shared_ptr<FryingPanRecipeStage> cachedFryingPanRecipeStage;
    std::shared_ptr<PanControllerStrategy5Timer> _timer;
    float _delaysSum = 0.0f;
    int _delaysCount = 0;
};

}  // namespace kitchen
