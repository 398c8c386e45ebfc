#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "engine/core/game_object.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "stations/ingredients/fridge/fridge_content_mover.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "stations/ingredients/fridge/ribbon_recipe.h"
#include "stations/ingredients/fridge/ui_fridge_additional.h"

namespace kitchen {


// The fridge stage's overlay of the game screen: the recipe ribbon with
// the mass bar, the next button that leaves the fridge early once the
// smallest tier is reached, the tutorial hand until a first ingredient was
// ever sent, and the pager whose scroll moves the fridge's pages.
class UIFridgeLevelStage : public UILevelStage, public IFridgeContentMover {
public:
    // Authored.
    engine::Ref<RibbonRecipe> ribbonRecipe;
    engine::Ref<MTweens::MTweenAnimation> announcerHideAnimation;
    engine::Ref<MTweens::MTweenAnimation> tutorialHandShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tutorialHandHideAnimation;
    engine::Ref<engine::GameObject> tutorialAnimationRoot;
    engine::Ref<UIAnimatedButtonWrapper> nextStageButton;
    engine::Ref<UIFridgeAdditional> fridgeAdditional;

    LevelStageType StageType() const override { return LevelStageType::Fridge; }
    bool IsOwnNextButtonShown() const override;
    void SetLevelStage(LevelStage* stage) override;
    UIFridgeAdditional* FridgeAdditional() const { return fridgeAdditional.Get(); }
    FridgeLevelStage* CachedLevelStage() const { return _cachedLevelStage.Get(); }
    engine::Event<float>& OnContentMove() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void OnFirstFlight();
    void DropFlightSubscription();

    engine::Ref<FridgeLevelStage> _cachedLevelStage;
    engine::CompositeDisposable _stageSubscriptions;
    engine::ListenerId _flightListener{};
    bool _listeningFlights = false;
    // Stands in for the pager's event when there is no pager.
    engine::Event<float> _noPagerMove;
};

}  // namespace kitchen
