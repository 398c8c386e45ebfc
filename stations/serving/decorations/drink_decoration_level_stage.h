#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/level/level_stage.h"
#include "core/player/i_interactable.h"
#include "core/recipes/stages/drink_decoration_recipe_stage.h"
#include "stations/serving/decorations/base_decoration.h"
#include "stations/serving/decorations/decoration_objects_plate.h"

namespace kitchen {

// The drink's last touch: beside the glass the stage before handed over, a
// plate offers the recipe's drink decorations; one tap on one of them sends
// it onto the glass, and once it has landed the level moves on. No premium,
// no other gesture, no score; a second pick is never taken.
class DrinkDecorationLevelStage : public LevelStage, public IInteractable {
public:
    struct DecorationInfo {
        DrinkDecorationType decorationType = DrinkDecorationType::None;
        engine::Ref<BaseDecoration> decorationTemplate;
    };

    // Authored.
    std::vector<DecorationInfo> decorationInfos;
    engine::Ref<engine::Transform> decorationsParent;
    engine::Ref<DecorationObjectsPlate> plateTemplate;
    engine::Ref<engine::Transform> plateParent;
    float plateHideDelay = 0.5f;

    LevelStageType StageType() const override { return LevelStageType::DrinkDecoration; }
    std::shared_ptr<IRecipeStage> RecipeStage() const override { return cachedRecipeStage_; }
    const char* InterstitialPlace() const override { return "ad_interstitial_decoration_stage_completed"; }

    // The created decorations, in the recipe's order.
    std::vector<BaseDecoration*> Decorations() const;
    BaseDecoration* SelectedDecoration() const { return selectedDecoration_.Get(); }
    DecorationObjectsPlate* Plate() const { return plate_.Get(); }
    bool IsPlateHidden() const { return isPlateHidden_; }

    // Takes over the previous stage's container: the glass to decorate.
    void Initialize(Level* level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

    // A pick is a press and a release on the same plate object.
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& /*position*/) override {}
    void PointerUp(const engine::Vector3& position) override;

protected:
    void Awake() override;
    void StartStateInternal(ILevelStage* prevStage, std::function<void()> onFinishCallback) override;
    void FinishStateInternal(ILevelStage* nextStage, std::function<void()> onFinishCallback) override;
    void ClearStateInternal(std::function<void()> onFinishCallback) override { onFinishCallback(); }

private:
    // The plate object on or above the collider the screen point's ray meets first.
    engine::Component* HitTest(const engine::Vector3& screen) const;
    void StartPicked(BaseDecoration* decoration);
    void HidePlate();

    std::shared_ptr<DrinkDecorationRecipeStage> cachedRecipeStage_;
    std::vector<engine::Ref<BaseDecoration>> decorations_;
    engine::Ref<engine::Component> selectedPlateObject_;
    engine::Ref<BaseDecoration> selectedDecoration_;
    engine::Ref<DecorationObjectsPlate> plate_;
    bool isPlateHidden_ = false;
};

}  // namespace kitchen
