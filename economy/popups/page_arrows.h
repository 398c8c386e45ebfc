#pragma once

#include <initializer_list>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_snap.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen::page_arrows {

// The previous and next buttons of a tab's horizontal scroll: a tap turns
// the scroll one page, for as long as the owner lives.
void Connect(engine::Component& owner, const engine::Ref<engine::ScrollSnap>& scroll,
             UIAnimatedButtonWrapper* previous, UIAnimatedButtonWrapper* next);
// Each button shown unless its page is the first (previous) or the last (next).
void Update(UIAnimatedButtonWrapper* previous, UIAnimatedButtonWrapper* next, int index, int pagesCount,
            bool immediately);
// Shows or hides a button (none is skipped).
void ShowOrHide(UIAnimatedButtonWrapper* button, bool shown, bool immediately);
// Drops the click listeners of buttons still wired to one.
void RemoveClickListeners(std::initializer_list<UIAnimatedButtonWrapper*> buttons);

}  // namespace kitchen::page_arrows
