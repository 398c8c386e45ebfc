/*
 * Runs a screen's show and hide as one sequence: start callback, start hook, animation, then the
 * finish hook and the completion callback. Show and Hide differ only in the animation and hooks
 * they hand to Run, which does the work; without an animation the whole sequence finishes inside
 * the call.
 */
#include "foundation/ui/screens/screen.h"

#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "foundation/tweens/mb_tween_animation.h"

namespace kitchen::CustomUI {

void Screen::SetIsCanvasEnabled(bool enabled) {
    if (auto* c = canvas.Get()) c->SetEnabled(enabled);
}

void Screen::SetIsRaycasterEnabled(bool enabled) {
    if (auto* r = raycaster.Get()) r->SetEnabled(enabled);
}

void Screen::Show(Callback onShowStart, Callback onShowComplete) {
    Run(showAnimation.Get(), std::move(onShowStart), &Screen::ShowStart, &Screen::ShowFinish,
        std::move(onShowComplete));
}

void Screen::Hide(Callback onHideStart, Callback onHideComplete) {
    Run(hideAnimation.Get(), std::move(onHideStart), &Screen::HideStart, &Screen::HideFinish,
        std::move(onHideComplete));
}

void Screen::Run(Quenth::MBTweenAnimation* animation, Callback onStart, void (Screen::*startHook)(),
                 void (Screen::*finishHook)(), Callback onComplete) {
    if (onStart) onStart(this);
    (this->*startHook)();
    if (!animation) {
        (this->*finishHook)();
        if (onComplete) onComplete(this);
        return;
    }
    // One-shot: removes only itself, other listeners of the event stay.
    auto id = std::make_shared<engine::ListenerId>();
    // Held by reference because the screen may be destroyed while the animation runs; the listener
    // then calls neither onComplete nor the finish hook.
    engine::Ref<Screen> self(this);
    engine::Event<>& ended = animation->OnEndStateSetEvent();
    *id = ended.AddListener(
        [self, &ended, id, finishHook, onComplete = std::move(onComplete)]() {
            ended.RemoveListener(*id);
            Screen* screen = self.Get();
            if (!screen) return;
            if (onComplete) onComplete(screen);
            (screen->*finishHook)();
        },
        animation);
    // The listener is in place before this call, so an end reached within it is caught too.
    animation->SetEndState(0.0f);
}

}  // namespace kitchen::CustomUI
