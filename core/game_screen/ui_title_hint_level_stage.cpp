#include "core/game_screen/ui_title_hint_level_stage.h"

#include "core/game_screen/game_screen.h"

namespace kitchen {

void UITitleHintLevelStage::ShowInternal(bool /*immediately*/) {
    EndState(tapToPlayHideAnimation.Get());
    PlayFromStart(tapToPlayShowAnimation.Get());
    auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen());
    if (Joystick* stick = screen ? screen->GetJoystick() : nullptr) {
        stick->OnPointerDownEvent().RemoveListener(_hintListener);
        engine::Ref<Joystick> stickRef(stick);
        _hintListener = stick->OnPointerDownEvent().AddListener(
            [this, stickRef](engine::Vector3) {
                if (Joystick* s = stickRef.Get()) s->OnPointerDownEvent().RemoveListener(_hintListener);
                PlayFromStart(tapToPlayHideAnimation.Get());
            },
            this);
    }
    PlayFromStart(showTitle.Get());
}

void UITitleHintLevelStage::HideInternal(bool immediately) {
    if (immediately)
        EndState(hideTitle.Get());
    else
        PlayFromStart(hideTitle.Get());
}

}  // namespace kitchen
