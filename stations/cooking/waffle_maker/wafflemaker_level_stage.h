#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/camera/camera_translate_settings.h"
#include "core/level/level_stage.h"
#include "core/recipes/stages/wafflemaker_recipe_stage.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/utilities/enum_names.h"
#include "stations/cooking/dough/dough_bag.h"
#include "stations/cooking/waffle_maker/wafflemaker.h"
#include "stations/cooking/waffle_maker/wafflemaker_controller.h"
#include "stations/ingredients/hands/hand_place.h"

namespace kitchen {

// The waffle stage, in two phases: the bag pipes dough onto the open iron
// until the player, past the minimum, presses next (the bag is declared
// empty); then the bag goes back, the lid closes, the dough sinks, the
// waffle shows and after the recipe's bake time the level moves on. On
// finishing the lid opens and the next vessel takes the waffle. No score.
class WafflemakerLevelStage : public LevelStage {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(WafflemakerLevelStageState, int32_t,
        (None, 0),
        (DoughBag, 1),
        (DoughBagFinished, 2),
        (BakeWaffle, 3),
        (BakeWaffleFinished, 4),
    );

    // Seconds from the end of the dough to the lid starting to close.
    static constexpr float kCloseDelay = 0.5f;

    engine::Ref<kitchen::Wafflemaker> wafflemaker;
    engine::Ref<engine::Transform> wafflemakeTransform;
    engine::Ref<kitchen::DoughBag> doughBag;
    engine::Ref<HandPlace> handPlace;
    engine::Ref<engine::Transform> bakeWaffleCameraTransform;
    CameraTranslateSettings bakeWaffleCameraTranslateSettings;

    // The minimum of drops over the waffle a recipe's drop count asks for:
    // 60 % of it, in single precision, to the nearest whole number, halves to even.
    static int MinDropsCount(int dropsCount);

    LevelStageType StageType() const override { return LevelStageType::Wafflemaker; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return _cachedWafflemakerRecipeStage; }
    kitchen::Wafflemaker* Wafflemaker() const { return wafflemaker.Get(); }
    kitchen::DoughBag* DoughBag() const { return doughBag.Get(); }
    engine::ReactiveProperty<WafflemakerLevelStageState>& CurrentWafflemakerLevelStageState() { return *_state; }

    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const std::vector<engine::Object*>& contentItems) override;
    void HideStageComponents() override;

protected:
    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    void DoughPhase(bool immediately, std::function<void()> onEnd);
    void BakePhase(std::function<void()> onEnd);
    float BakeSeconds() const;

    std::shared_ptr<WafflemakerRecipeStage> _cachedWafflemakerRecipeStage;
    std::shared_ptr<engine::ReactiveProperty<WafflemakerLevelStageState>> _state =
        std::make_shared<engine::ReactiveProperty<WafflemakerLevelStageState>>(WafflemakerLevelStageState::None);
};

}  // namespace kitchen
