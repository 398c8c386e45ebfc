#include "core/tableware/serving_vessel.h"

#include <utility>

#include "core/motion/timed_move.h"
#include "core/tableware/drag_change.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

void ServingVessel::SetObjectsDrag() {
    if (_lastDragChange) StopCoroutine(std::exchange(_lastDragChange, {}));
    for (Cuttable* cuttable : std::vector<Cuttable*>(CuttablesController::Cuttables())) {
        if (!cuttable) continue;
        _lastDragChange = StartCoroutine(TimedMove(
            changeDragDuration,
            DragChange(cuttable->CachedRigidbody(), objectsDrag, objectsAngularDrag, changeDragCurve), {}));
    }
}

void ServingVessel::UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/,
                                        std::function<void()> onFinishCallback) {
    if (MTweens::MTween* end = eventTween.Get()) {
        engine::Ref<MTweens::MTween> endRef(end);
        end->OnSetEndState().AddListener([endRef, onFinishCallback = std::move(onFinishCallback)] {
            if (MTweens::MTween* e = endRef.Get()) e->OnSetEndState().RemoveAllListeners();
            if (onFinishCallback) onFinishCallback();
        });
    }
    if (MTweens::MTweenAnimation* animation = unloadAnimation.Get()) {
        animation->SetBeginState();
        animation->PlayForward();
    }
}

}  // namespace kitchen
