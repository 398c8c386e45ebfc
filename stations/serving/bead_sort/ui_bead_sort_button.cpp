/*
 * Flips a colour button between chosen and not chosen on each press, playing one tween forwards or
 * backwards to match. Select and Unselect return early when nothing would change, so the stage
 * overlay can call them repeatedly without restarting the animation.
 */
#include "stations/serving/bead_sort/ui_bead_sort_button.h"

namespace kitchen {

void UIBeadSortButton::Awake() {
    if (UIAnimatedButtonWrapper* wrapper = button.Get())
        wrapper->OnClick().AddListener(
            [this] {
                if (_isSellected)
                    Unselect();
                else
                    Select();
            },
            this);
    if (MTweens::MTween* tween = selectAnimation.Get()) tween->SetBeginState();
}

void UIBeadSortButton::OnDestroy() {
    if (UIAnimatedButtonWrapper* wrapper = button.Get()) wrapper->OnClick().RemoveAllListeners();
}

void UIBeadSortButton::Select() {
    if (_isSellected) return;
    _isSellected = true;
    if (MTweens::MTween* tween = selectAnimation.Get()) tween->PlayForward();
}

void UIBeadSortButton::Unselect() {
    if (!_isSellected) return;
    _isSellected = false;
    if (MTweens::MTween* tween = selectAnimation.Get()) tween->PlayBackward();
}

}  // namespace kitchen
