#pragma once

#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// One step function of a timed drag change: eases a body's drag and angular
// drag from where they stand now to targets drawn from the ranges now, by
// the curve (clamped to 0..1). A body gone meanwhile is left alone.
std::function<void(float)> DragChange(engine::Rigidbody* body, const MinMaxFloat& drag, const MinMaxFloat& angularDrag,
                                      const engine::AnimationCurve& curve);

// Starts, on the owner, a drag change over the duration for every live
// ingredient body, after stopping the last one started there; gives the
// new last one.
engine::RoutineHandle ChangeObjectsDrag(engine::Component& owner, engine::RoutineHandle last, const MinMaxFloat& drag,
                                        const MinMaxFloat& angularDrag, const engine::AnimationCurve& curve,
                                        float duration);

}  // namespace kitchen
