#pragma once

#include <functional>

#include "core/tableware/tableware_container.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/routine.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// What the glass and the plate share: they settle the pieces inside them by
// raising the ingredients' drag along a short curve, and empty themselves by
// playing an authored unload animation whose end tween marks the end.
class ServingVessel : public TablewareContainer {
public:
    engine::Ref<MTweens::MTweenAnimation> unloadAnimation;
    engine::Ref<MTweens::MTween> eventTween;
    MinMaxFloat objectsDrag;
    MinMaxFloat objectsAngularDrag;
    engine::AnimationCurve changeDragCurve;
    float changeDragDuration = 0.0f;

    // Starts a drag change on every live ingredient object, after stopping
    // the last one this vessel started (earlier ones run to their end).
    void SetObjectsDrag();
    // Calls back when the end tween reaches its end state; the receiver is
    // not used.
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer,
                             std::function<void()> onFinishCallback) override;

private:
    engine::RoutineHandle _lastDragChange;
};

}  // namespace kitchen
