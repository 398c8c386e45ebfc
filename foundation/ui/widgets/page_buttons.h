#pragma once

#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// A pager's step buttons on page pageIndex of pageCount: back everywhere but
// the first page, on everywhere but the last. Either button may be missing.
void ShowPageButtons(UIAnimatedButtonWrapper* previous, UIAnimatedButtonWrapper* next, int pageIndex,
                     int pageCount);

}  // namespace kitchen
