/*
 * Turns taps on two arrow buttons into page changes of a scroll, and hides the arrow that has no
 * page to lead to. Either button may be null.
 */
#include "economy/popups/page_arrows.h"

namespace kitchen::page_arrows {

void ShowOrHide(UIAnimatedButtonWrapper* button, bool shown, bool immediately) {
    if (!button) return;
    if (shown)
        button->Show(immediately);
    else
        button->Hide(immediately);
}

void Connect(engine::Component& owner, const engine::Ref<engine::ScrollSnap>& scroll,
             UIAnimatedButtonWrapper* previous, UIAnimatedButtonWrapper* next) {
    // The Ref is the owner's field, so it is read at the tap, not now.
    const engine::Ref<engine::ScrollSnap>* field = &scroll;
    // Needs a Ref that outlives this call; a temporary would leave the pointer dangling by the
    // time of the tap.
    if (previous)
        previous->OnClick().AddListener(
            [field] {
                if (engine::ScrollSnap* s = field->Get()) s->PreviousScreen();
            },
            &owner);
    if (next)
        next->OnClick().AddListener(
            [field] {
                if (engine::ScrollSnap* s = field->Get()) s->NextScreen();
            },
            &owner);
}

void Update(UIAnimatedButtonWrapper* previous, UIAnimatedButtonWrapper* next, int index, int pagesCount,
            bool immediately) {
    // With 3 pages, index 0 shows only next, index 1 shows both, and index 2 shows only previous,
    // as 3 < 3 fails. Index 0 of 0 pages hides both.
    ShowOrHide(previous, index != 0, immediately);
    ShowOrHide(next, index + 1 < pagesCount, immediately);
}

void RemoveClickListeners(std::initializer_list<UIAnimatedButtonWrapper*> buttons) {
    for (UIAnimatedButtonWrapper* button : buttons)
        if (button && button->Button()) button->OnClick().RemoveAllListeners();
}

}  // namespace kitchen::page_arrows
