/*
 * Keeps the tap-to-play hint in its begin state until the stage is shown, then plays it in and
 * waits for one joystick press to play it out.
 */
#include "core/game_screen/ui_drag_objects_level_stage.h"

#include <memory>

#include "core/game_screen/game_screen.h"
#include "foundation/input/joystick.h"

namespace kitchen {

void UIDragObjectsLevelStage::Awake() {
    if (auto* show = tapToPlayButtonShowAnimation.Get()) show->SetBeginState();
}

void UIDragObjectsLevelStage::ShowInternal(bool /*immediately*/) {
    if (auto* show = tapToPlayButtonShowAnimation.Get()) show->PlayForwardFromStart();
    GameScreen* screen = CachedGameScreen();
    Joystick* joystick = screen ? screen->joystick.Get() : nullptr;
    if (!joystick) return;
    // Hides on the first press only.
    auto id = std::make_shared<engine::ListenerId>();
    // The lambda must know its own id to remove itself, but AddListener returns that id only after
    // the lambda is built. The shared id is therefore captured first and filled in afterwards.
    PointerPositionEvent& pressed = joystick->OnPointerDownEvent();
    *id = pressed.AddListener(
        [this, &pressed, id](engine::Vector3) {
            pressed.RemoveListener(*id);
            if (auto* hide = tapToPlayButtonHideAnimation.Get()) hide->PlayForwardFromStart();
        },
        this);
}

}  // namespace kitchen
