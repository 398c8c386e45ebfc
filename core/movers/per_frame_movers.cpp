#include "core/movers/default_mover.h"
#include "core/movers/new_mover.h"
#include "engine/core/time.h"

namespace kitchen {

// A frame without time (the game paused at time scale 0) is skipped: the
// finger's motion over no time asks for no defined speed.

void DefaultMover::Step() {
    const float dt = engine::Time::DeltaTime();
    if (!(dt > 0.0f)) return;
    motion_.Advance(Tool(), settings_, motion_.RelativeTarget(settings_, dt), dt, DragMotion::Space::World,
                    motion_.needUpdateRotation);
}

void NewMover::Step() {
    if (!motion_.isPointerDown) return;
    const float dt = engine::Time::DeltaTime();
    if (!(dt > 0.0f)) return;
    motion_.Advance(Tool(), settings_, motion_.ChaseTarget(Tool(), dt), dt, DragMotion::Space::World,
                    motion_.needUpdateRotation);
}

}  // namespace kitchen
