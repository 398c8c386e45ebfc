#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "engine/core/event.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "engine/reactive/disposable.h"

namespace kitchen {

class RotatingBallLevelStage;

// The rolling-ball stage's overlay: a title, the progress bar, a hint that
// goes at the first touch, and the next button once the minimum is reached.
class UIRotatingBallLevelStage : public UILevelStage {
public:
    // Authored.
    engine::Ref<MTweens::MTweenAnimation> titleShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> titleHideAnimation;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<MTweens::MTweenAnimation> showProgressBar;
    engine::Ref<MTweens::MTweenAnimation> hideProgressBar;
    engine::Ref<MTweens::MTweenAnimation> tutorialShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tutorialHideAnimation;
    engine::Ref<UIAnimatedButtonWrapper> nextStageButton;

    LevelStageType StageType() const override { return LevelStageType::RotatingBall; }
    // Binds only a stage that is exactly a rolling-ball stage.
    void SetLevelStage(LevelStage* stage) override;
    RotatingBallLevelStage* Stage() const;
    bool IsMinProgressReached() const { return run_.minReached; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void OnSkip();

    struct Run {
        engine::Ref<engine::Component> stage;
        engine::DisposableSlot progress;
        bool minReached = false;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
