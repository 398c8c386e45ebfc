/*
 * Starts the title and hint tweens when shown and arms the hint's exit on the first press; the
 * immediate flag matters only for hiding.
 */
#include "core/game_screen/ui_title_hint_level_stage.h"

namespace kitchen {

void UITitleHintLevelStage::ShowInternal(bool /*immediately*/) {
    EndState(tapToPlayHideAnimation.Get());
    PlayFromStart(tapToPlayShowAnimation.Get());
    PlayOnFirstPress(tapToPlayHideAnimation.Get());
    PlayFromStart(showTitle.Get());
}

void UITitleHintLevelStage::HideInternal(bool immediately) {
    if (immediately)
        EndState(hideTitle.Get());
    else
        PlayFromStart(hideTitle.Get());
}

}  // namespace kitchen
