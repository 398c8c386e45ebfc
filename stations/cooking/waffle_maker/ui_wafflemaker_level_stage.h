#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "engine/reactive/disposable.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/cooking/waffle_maker/wafflemaker_level_stage.h"

namespace kitchen {

// The waffle stage's overlay: the dough and bake titles, the dough bar, a
// tap-to-play hint that goes at the first touch, and the next button that
// appears once enough dough is on the waffle and ends the piping.
class UIWafflemakerLevelStage : public UILevelStage {
public:
    engine::Ref<UIProgressBar> progressBar;
    float showProgressBarDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> showProgressBar;
    engine::Ref<MTweens::MTweenAnimation> hideProgressBar;
    engine::Ref<MTweens::MTweenAnimation> doughShowTitle;
    engine::Ref<MTweens::MTweenAnimation> doughHideTitle;
    engine::Ref<MTweens::MTweenAnimation> doughTapToPlayShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> doughTapToPlayHideAnimation;
    engine::Ref<MTweens::MTweenAnimation> bakeShowTitle;
    engine::Ref<MTweens::MTweenAnimation> bakeHideTitle;
    engine::Ref<MTweens::MTweenAnimation> bakeTapToPlayHideAnimation;
    engine::Ref<UIAnimatedButtonWrapper> nextStageButton;

    LevelStageType StageType() const override { return LevelStageType::Wafflemaker; }
    void SetLevelStage(LevelStage* stage) override;
    WafflemakerLevelStage* CachedStage() const { return _cachedStage.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void HideInternal(bool immediately) override;

private:
    void OnState(WafflemakerLevelStage::WafflemakerLevelStageState state);
    void HideNextButton(bool immediately);
    void OnNextClick();

    engine::Ref<WafflemakerLevelStage> _cachedStage;
    engine::DisposableSlot _progressSubscription;
    engine::DisposableSlot _stateSubscription;
};

}  // namespace kitchen
