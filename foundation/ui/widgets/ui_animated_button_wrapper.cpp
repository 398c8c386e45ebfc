/*
 * Ties a button's clickability to its show animation. Show unlocks the button once the animation
 * has reached its end, while Hide locks it before the animation runs back. Both finish through a
 * listener on the tween that clears itself, or at once when asked to or when there is no tween.
 */
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

void UIAnimatedButtonWrapper::Awake() {
    if (!button) return;
    // The kind is read at click time, so changing buttonType later changes the feedback.
    button->onClick.AddListener([this] { GameFeedbacks::Instance()->PlayButtonFeedback(buttonType); }, this);
}

void UIAnimatedButtonWrapper::OnDestroy() {
    // This also drops the listeners that callers added through OnClick.
    if (button) button->onClick.RemoveAllListeners();
}

void UIAnimatedButtonWrapper::SetClickable(bool clickable) {
    if (button) button->interactable = clickable;
}

void UIAnimatedButtonWrapper::Show(bool immediately, Callback callback) {
    MTweens::MTweenAnimation* tween = showTween.Get();
    if (immediately || !tween) {
        if (tween) tween->SetEndState();
        SetClickable(true);
        if (callback) callback();
        return;
    }
    tween->OnSetEndState().AddListener(
        [this, callback] {
            // Without this, the callback would run again at the end of the next Show.
            if (showTween) showTween->OnSetEndState().RemoveAllListeners();
            SetClickable(true);
            if (callback) callback();
        },
        this);
    tween->PlayForward();
}

void UIAnimatedButtonWrapper::Hide(bool immediately, Callback callback) {
    SetClickable(false);
    MTweens::MTweenAnimation* tween = showTween.Get();
    if (immediately || !tween) {
        if (tween) tween->SetBeginState();
        if (callback) callback();
        return;
    }
    tween->OnSetBeginState().AddListener(
        [this, callback] {
            if (showTween) showTween->OnSetBeginState().RemoveAllListeners();
            if (callback) callback();
        },
        this);
    tween->PlayBackward();
}

}  // namespace kitchen
