/*
 * Plays a hint in and arms a one-time joystick listener that plays it out; without a joystick the
 * hint only plays in.
 */
#include "core/game_screen/stage_ui_hint.h"

#include "core/game_screen/game_screen.h"

namespace kitchen::stage_ui {

void HideHintAtFirstPress(UILevelStage& ui, MTweens::MTweenAnimation* show, MTweens::MTweenAnimation* hide,
                          engine::ListenerId& listener) {
    PlayFromStart(show);
    auto* screen = dynamic_cast<GameScreen*>(ui.CachedGameScreen());
    Joystick* stick = screen ? screen->GetJoystick() : nullptr;
    if (!stick) return;
    // Removes a listener still pending from an earlier call, so one press does not play the hide
    // animation twice.
    stick->OnPointerDownEvent().RemoveListener(listener);
    engine::Ref<Joystick> stickRef(stick);
    engine::Ref<MTweens::MTweenAnimation> hideRef(hide);
    // The handler reads the id through this pointer, so the caller's variable must live as long as
    // the handler is registered.
    engine::ListenerId* slot = &listener;
    listener = stick->OnPointerDownEvent().AddListener(
        [stickRef, hideRef, slot](engine::Vector3) {
            if (Joystick* s = stickRef.Get()) s->OnPointerDownEvent().RemoveListener(*slot);
            PlayFromStart(hideRef.Get());
        },
        &ui);
}

}  // namespace kitchen::stage_ui
