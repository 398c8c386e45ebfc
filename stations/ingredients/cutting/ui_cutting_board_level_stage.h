#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "engine/core/game_object.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "stations/ingredients/progress/staged_progress_bar.h"

namespace kitchen {

class CuttingBoardLevelStage;

// The cutting stage's overlay: a touch hint until the first touch, the cut
// progress bar with a marker per coin tier, the next button from the
// minimum progress on, and the bonus knife's button while it can be bought.
class UICuttingBoardLevelStage : public UILevelStage {
public:
    static constexpr const char* kSkipClick = "cutting_skip";

    // Authored.
    engine::Ref<StagedProgressBar> progressBar;
    float showDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> showProgressBar;
    engine::Ref<MTweens::MTweenAnimation> hideProgressBar;
    engine::Ref<MTweens::MTweenAnimation> showTitle;
    engine::Ref<MTweens::MTweenAnimation> hideTitle;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayHideAnimation;
    engine::Ref<engine::GameObject> tutorialAnimationRoot;
    engine::Ref<UIAnimatedButtonWrapper> nextStageButton;
    float hideProgressBarAnimationStartDelay = 0.5f;
    float successMessageShowDelay = 0.5f;
    engine::Ref<UIAnimatedButtonWrapper> specialKnifeButton;
    bool isProgressBarHideDelayRequired = true;

    LevelStageType StageType() const override { return LevelStageType::CuttingBoardStage; }
    void SetLevelStage(LevelStage* stage) override;
    CuttingBoardLevelStage* Stage() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void OnCleanBoard();
    void EndSubscriptions();

    struct Run {
        engine::Ref<engine::Component> stage;
        engine::DisposableSlot progress;
        engine::DisposableSlot state;
        engine::DisposableSlot delayedShow;
        engine::DisposableSlot minimumProgress;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
