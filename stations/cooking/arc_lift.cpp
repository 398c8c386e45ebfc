/*
 * Builds the arc's four control points and moves a transform along the curve in a timed routine.
 */
#include "stations/cooking/arc_lift.h"

#include <utility>

#include "core/motion/timed_move.h"
#include "foundation/curves/bezier.h"

namespace kitchen {

namespace {
const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);
}

// For level ends the path peaks at three quarters of the height: with height 1 the middle of the
// curve is at 0.75, as it only leans towards p1 and p2.
ArcLift::ArcLift(const engine::Vector3& start, const engine::Vector3& end, float height)
    : p0(start), p1(start + kUp * height), p2(end + kUp * height), p3(end) {}

engine::Vector3 ArcLift::At(float f) const {
    return Bezier::GetPoint(p0, p1, p2, p3, f);
}

engine::RoutineHandle StartArcLift(engine::Component& owner, engine::Transform* moved, const ArcLift& arc,
                                   float duration, std::function<void()> onArrive) {
    // The routine outlasts this call, so it keeps a Ref and its own copy of the arc.
    engine::Ref<engine::Transform> ref(moved);
    return owner.StartCoroutine(TimedMove(
        duration,
        [ref, arc](float f) {
            if (engine::Transform* t = ref.Get()) t->SetPosition(arc.At(f));
        },
        std::move(onArrive)));
}

}  // namespace kitchen
