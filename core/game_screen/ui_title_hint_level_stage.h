#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// A stage overlay with a title and a tap-to-play hint: showing it plays the
// hint in and the title, and the first press on the game screen's stick
// plays the hint out; hiding it plays the title out.
class UITitleHintLevelStage : public UILevelStage {
public:
    engine::Ref<MTweens::MTweenAnimation> showTitle;
    engine::Ref<MTweens::MTweenAnimation> hideTitle;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayHideAnimation;

protected:
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

    static void EndState(MTweens::MTweenAnimation* a) {
        if (a) a->SetEndState();
    }
    static void BeginState(MTweens::MTweenAnimation* a) {
        if (a) a->SetBeginState();
    }
    static void PlayFromStart(MTweens::MTweenAnimation* a) {
        if (a) a->PlayForwardFromStart();
    }
};

}  // namespace kitchen
