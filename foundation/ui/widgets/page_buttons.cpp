/*
 * Switches a pager's two step buttons through their show animations, skipping a missing one.
 */
#include "foundation/ui/widgets/page_buttons.h"

namespace kitchen {

void ShowPageButtons(UIAnimatedButtonWrapper* previous, UIAnimatedButtonWrapper* next, int pageIndex,
                     int pageCount) {
    if (previous) {
        if (pageIndex != 0)
            previous->Show(false);
        else
            previous->Hide(false);
    }
    if (next) {
        // An empty pager hides this button too, as 0 + 1 < 0 fails.
        if (pageIndex + 1 < pageCount)
            next->Show(false);
        else
            next->Hide(false);
    }
}

}  // namespace kitchen
