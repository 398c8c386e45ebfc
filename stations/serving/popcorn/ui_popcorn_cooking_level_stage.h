/*
 * Pairs a show and a hide animation for the title, the progress bar and the hint, and holds the
 * subscription that fills the bar. SetLevelStage supplies the stage to follow, while ShowInternal
 * and HideInternal play the pairs.
 */
#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/serving/popcorn/popcorn_cooking_level_stage.h"

namespace kitchen {

// The popcorn stage's overlay: its title, its progress bar and a hint until
// the first press.
class UIPopcornCookingLevelStage : public UILevelStage {
public:
    engine::Ref<MTweens::MTweenAnimation> titleShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> titleHideAnimation;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<MTweens::MTweenAnimation> showProgressBar;
    engine::Ref<MTweens::MTweenAnimation> hideProgressBar;
    engine::Ref<MTweens::MTweenAnimation> tutorialShowAnimation;
    // Used in two ways: its end state hides the hint at once, and playing it hides the hint on the
    // first press.
    engine::Ref<MTweens::MTweenAnimation> tutorialHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::PopcornCooking; }
    void SetLevelStage(LevelStage* stage) override;

protected:
    void Awake() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    // Keeps the bar's link to the stage's progress between calls.
    engine::DisposableSlot _progress;
};

}  // namespace kitchen
