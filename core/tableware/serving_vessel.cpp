/*
 * Settles the pieces through a drag change and plays the vessel's unload animation, reporting its
 * end through a one-time listener on the end tween.
 */
#include "core/tableware/serving_vessel.h"

#include <utility>

#include "core/tableware/drag_change.h"

namespace kitchen {

void ServingVessel::SetObjectsDrag() {
    _lastDragChange = ChangeObjectsDrag(*this, std::exchange(_lastDragChange, {}), objectsDrag, objectsAngularDrag,
                                        changeDragCurve, changeDragDuration);
}

void ServingVessel::UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/,
                                        std::function<void()> onFinishCallback) {
    if (MTweens::MTween* end = eventTween.Get()) {
        engine::Ref<MTweens::MTween> endRef(end);
        // Added before the animation starts, so that an end reached at once is still heard. It is
        // removed when it fires, or the next unload would call this callback again.
        end->OnSetEndState().AddListener([endRef, onFinishCallback = std::move(onFinishCallback)] {
            if (MTweens::MTween* e = endRef.Get()) e->OnSetEndState().RemoveAllListeners();
            if (onFinishCallback) onFinishCallback();
        });
    }
    if (MTweens::MTweenAnimation* animation = unloadAnimation.Get()) {
        // Rewinds first, so a repeated unload plays from the start.
        animation->SetBeginState();
        animation->PlayForward();
    }
}

}  // namespace kitchen
