/*
 * Moves an object to its target along a cubic Bezier, paced by a curve over a fixed duration.
 */
#include "screens/rewards/fly_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/curves/bezier.h"

namespace kitchen {

bool FlyAnimation::TryGetPath(const engine::Vector3& start, const engine::Vector3& end,
                              engine::Vector3 (&path)[4]) const {
    if (intermediatePoints.size() != 2) return false;
    path[0] = start;
    for (size_t i = 0; i < 2; ++i) {
        // For x from 0 to 10, the default factors 0.1 and 0.9 put the inner points at x = 1 and x
        // = 9, both at height 30.
        const float f = std::clamp(intermediatePoints[i].positionFactor, 0.0f, 1.0f);
        path[i + 1] = engine::Vector3(start.x + (end.x - start.x) * f, intermediatePoints[i].height,
                                      start.z + (end.z - start.z) * f);
    }
    path[3] = end;
    return true;
}

engine::Routine FlyAnimation::Fly(engine::Ref<engine::Transform> object, engine::Vector3 end) const {
    engine::Transform* t = object.Get();
    engine::Vector3 path[4];
    if (!t || !TryGetPath(t->GetPosition(), end, path)) co_return;
    // The frames after the first wait read this copy, so they don't depend on the original
    // settings staying alive.
    const FlyAnimation flight = *this;
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        // Resolved again after each wait, because the object may have been destroyed in between.
        t = object.Get();
        if (!t) co_return;
        elapsed += engine::Time::DeltaTime();
        // A zero duration counts as complete, so the object reaches the curve's end on the first
        // frame without a division by zero.
        const float share = flight.duration > 0.0f ? std::clamp(elapsed / flight.duration, 0.0f, 1.0f) : 1.0f;
        t->SetPosition(Bezier::GetPoint(path[0], path[1], path[2], path[3], flight.curve.Evaluate(share)));
        if (elapsed >= flight.duration) {
            t->GetGameObject()->SetActive(false);
            co_return;
        }
    }
}

}  // namespace kitchen
