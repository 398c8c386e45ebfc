/*
 * Runs the show and hide animations of a stage overlay and reports their end through a callback.
 * Show and Hide both go through Play and then call the subclass hook at once, without waiting for
 * the animation. Initialize must come first for the joystick helper to work, since it reaches the
 * stick through the stored screen.
 */
#include "core/game_screen/ui_level_stage.h"

#include <memory>

#include "core/game_screen/game_screen.h"

namespace kitchen {

void UILevelStage::Initialize(GameScreen* gameScreen) { _cachedGameScreen = gameScreen; }

// The downcast holds because Initialize is the only writer of this field and takes a GameScreen.
GameScreen* UILevelStage::CachedGameScreen() const { return static_cast<GameScreen*>(_cachedGameScreen.Get()); }

void UILevelStage::PlayOnFirstPress(MTweens::MTweenAnimation* animation) {
    GameScreen* screen = CachedGameScreen();
    Joystick* stick = screen ? screen->GetJoystick() : nullptr;
    if (!stick) return;
    stick->OnPointerDownEvent().RemoveListener(_firstPressListener);
    engine::Ref<Joystick> stickRef(stick);
    engine::Ref<MTweens::MTweenAnimation> played(animation);
    _firstPressListener = stick->OnPointerDownEvent().AddListener(
        [this, stickRef, played](engine::Vector3) {
            if (Joystick* s = stickRef.Get()) s->OnPointerDownEvent().RemoveListener(_firstPressListener);
            PlayAnimationFromStart(played.Get());
        },
        this);
}

void UILevelStage::Show(bool immediately, Callback onFinishCallback) {
    Play(showAnimation.Get(), immediately, std::move(onFinishCallback));
    ShowInternal(immediately);
}

void UILevelStage::Hide(bool immediately, Callback onFinishCallback) {
    Play(hideAnimation.Get(), immediately, std::move(onFinishCallback));
    HideInternal(immediately);
}

void UILevelStage::Play(MTweens::MTweenAnimation* animation, bool immediately, Callback onFinishCallback) {
    // A missing animation counts as immediate, so the callback still runs and a caller waiting to
    // deactivate the overlay is not left hanging.
    if (immediately || !animation) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    auto callback = std::make_shared<Callback>(std::move(onFinishCallback));
    engine::Event<>& ended = animation->OnSetEndState();
    ended.AddListener(
        [&ended, callback] {
            // Clears the end event before the callback, so a later play does not run it again;
            // this also drops other listeners on that event.
            ended.RemoveAllListeners();
            if (*callback) (*callback)();
        },
        this);
    animation->PlayForwardFromStart();
}

}  // namespace kitchen
