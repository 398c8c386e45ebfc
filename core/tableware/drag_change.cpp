#include "core/tableware/drag_change.h"

#include "engine/util/math.h"

namespace kitchen {

std::function<void(float)> DragChange(engine::Rigidbody* body, const MinMaxFloat& drag, const MinMaxFloat& angularDrag,
                                      const engine::AnimationCurve& curve) {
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

}  // namespace kitchen
