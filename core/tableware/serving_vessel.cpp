#include "core/tableware/serving_vessel.h"

#include <utility>

#include "core/motion/timed_move.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

namespace {

// Eases a body's drag and angular drag from where they stand to targets
// drawn from the ranges now.
std::function<void(float)> DragChange(engine::Rigidbody* body, const MinMaxFloat& drag,
                                      const MinMaxFloat& angularDrag, const engine::AnimationCurve& curve) {
    const float startDrag = body ? body->GetDrag() : 0.0f;
    const float startAngularDrag = body ? body->GetAngularDrag() : 0.0f;
    const float targetDrag = drag.Random();
    const float targetAngularDrag = angularDrag.Random();
    return [bodyRef = engine::Ref<engine::Rigidbody>(body), startDrag, startAngularDrag, targetDrag,
            targetAngularDrag, curve](float f) {
        engine::Rigidbody* b = bodyRef.Get();
        if (!b) return;
        const float c = engine::math::Clamp01(curve.Evaluate(f));
        b->SetDrag(startDrag + (targetDrag - startDrag) * c);
        b->SetAngularDrag(startAngularDrag + (targetAngularDrag - startAngularDrag) * c);
    };
}

}  // namespace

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
