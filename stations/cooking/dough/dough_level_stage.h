#pragma once

#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/recipes/stages/dough_recipe_stage.h"
#include "core/tableware/translate_settings.h"
#include "foundation/values/min_max.h"
#include "stations/cooking/dough/dough_bag.h"
#include "stations/cooking/dough/dough_container.h"
#include "stations/ingredients/hands/hand_place.h"

namespace kitchen {

// The dough stage: the bag moves over the pie pan and the player pipes its
// drops into it; the level advances as soon as the bag is empty, with no
// score. On finishing the pieces left in the kitchen go into the pan and
// the pan carries the pie to the next stage's container.
class DoughLevelStage : public LevelStage {
public:
    engine::Ref<DoughContainer> doughContainer;
    engine::Ref<kitchen::DoughBag> doughBag;
    engine::Ref<engine::Transform> doughTransform;
    TranslateSettings translateSettings;
    engine::Ref<engine::Transform> additionalTranslateTransform;
    bool useBezier = false;
    engine::Ref<HandPlace> handPlace;
    MinMaxFloat objectsDrag;
    MinMaxFloat objectsAngularDrag;
    engine::AnimationCurve changeDragCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float changeDragDuration = 0.0f;

    LevelStageType StageType() const override { return LevelStageType::Dough; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedDoughRecipeStage; }
    kitchen::DoughBag* DoughBag() const { return doughBag.Get(); }
    DoughContainer* Container() const { return doughContainer.Get(); }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const std::vector<engine::Object*>& contentItems) override;
    void HideStageComponents() override;
    void SetObjectsDrag();

protected:
    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    void OnBagEmpty();

    std::shared_ptr<DoughRecipeStage> _cachedDoughRecipeStage;
    engine::RoutineHandle _changeDragRoutine;
};

}  // namespace kitchen
