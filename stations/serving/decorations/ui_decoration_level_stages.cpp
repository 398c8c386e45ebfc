/*
 * Hooks the ball overlay to its stage, so that the next button is shown when the stage reports its
 * minimum progress.
 */
#include "stations/serving/decorations/ui_decoration_level_stages.h"

#include "stations/serving/decorations/decoration_level_stages.h"

namespace kitchen {

void UIRotatingBallDecorationLevelStage::SetLevelStage(LevelStage* stage) {
    UIBaseDecorationLevelStage::SetLevelStage(stage);
    auto* ball = dynamic_cast<RotatingBallDecorationLevelStage*>(stage);
    if (!ball) return;
    // The listener holds a Ref and looks the button up when it fires, so a button destroyed by
    // then is skipped.
    engine::Ref<UIAnimatedButtonWrapper> nextRef(nextStageButton.Get());
    ball->OnMinProgressReached().Add(
        [nextRef] {
            if (UIAnimatedButtonWrapper* next = nextRef.Get()) next->Show(false);
        },
        this);
}

}  // namespace kitchen
