/*
 * Eases the drag of the ingredient bodies over time. ChangeObjectsDrag starts one timed move per
 * live Cuttable, and each move steps a function that DragChange built for that body, with its own
 * start values and random targets.
 */
#include "core/tableware/drag_change.h"

#include <vector>

#include "core/motion/timed_move.h"
#include "engine/util/math.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"

namespace kitchen {

std::function<void(float)> DragChange(engine::Rigidbody* body, const MinMaxFloat& drag, const MinMaxFloat& angularDrag,
                                      const engine::AnimationCurve& curve) {
    const float startDrag = body ? body->GetDrag() : 0.0f;
    const float startAngularDrag = body ? body->GetAngularDrag() : 0.0f;
    const float targetDrag = drag.Random();
    const float targetAngularDrag = angularDrag.Random();
    // The function outlives this call, so it owns a copy of the curve and looks the body up anew
    // at each step.
    return [bodyRef = engine::Ref<engine::Rigidbody>(body), startDrag, startAngularDrag, targetDrag,
            targetAngularDrag, curve](float f) {
        engine::Rigidbody* b = bodyRef.Get();
        if (!b) return;
        // From a start of 1 to a target of 5, a curve value of 0.5 gives 3; a value of 1.2 is held
        // at 1 and gives 5, not 5.8.
        const float c = engine::math::Clamp01(curve.Evaluate(f));
        b->SetDrag(startDrag + (targetDrag - startDrag) * c);
        b->SetAngularDrag(startAngularDrag + (targetAngularDrag - startAngularDrag) * c);
    };
}

engine::RoutineHandle ChangeObjectsDrag(engine::Component& owner, engine::RoutineHandle last, const MinMaxFloat& drag,
                                        const MinMaxFloat& angularDrag, const engine::AnimationCurve& curve,
                                        float duration) {
    if (last) owner.StopCoroutine(last);
    engine::RoutineHandle started;
    // Walks a copy, so the loop holds even if the registry changes while moves start.
    for (Cuttable* cuttable : std::vector<Cuttable*>(CuttablesController::Cuttables())) {
        if (!cuttable) continue;
        started = owner.StartCoroutine(
            TimedMove(duration, DragChange(cuttable->CachedRigidbody(), drag, angularDrag, curve), {}));
    }
    return started;
}

}  // namespace kitchen
