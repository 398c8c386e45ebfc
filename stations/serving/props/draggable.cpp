/*
 * Moves a lifted object in two phases, first a per-frame routine that blends it towards the
 * pointer's point, then a fixed-update subscription that holds it there. Both read the same point
 * and offset, so the hand-over does not jump. StopRoutines ends whichever phase is running.
 */
#include "stations/serving/props/draggable.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void Draggable::RaiseUp(float duration, const engine::AnimationCurve& curve, const engine::Vector3& offset) {
    _duration = duration;
    _raiseUpCurve = curve;
    _draggableOffset = offset;
    // Physics must not pull at the body while its position is set by hand.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    StopRoutines();
    _lifted = true;
    _riseUpRoutine = StartCoroutine(RiseUpRoutine([this] { Follow(); }));
}

void Draggable::Follow() {
    _dragDisposable.Set(engine::Rx::EveryFixedUpdate()
                            .Subscribe([this](int64_t) {
                                GetTransform()->SetPosition(_intersectionPosition + _draggableOffset);
                            })
                            .AddTo(this));
}

engine::Routine Draggable::RiseUpRoutine(std::function<void()> finish) {
    const engine::Vector3 start = GetTransform()->GetPosition();
    float timer = 0.0f;
    while (true) {
        timer += engine::Time::DeltaTime();
        // Leaving before the division means a duration of zero never divides.
        if (timer >= _duration) break;
        const float a = std::clamp(_raiseUpCurve.Evaluate(timer / _duration), 0.0f, 1.0f);
        // The goal is read anew each frame, so the lift bends after a moving pointer: from 0
        // towards 4, a = 0.25 gives 1.
        GetTransform()->SetPosition(start + (_intersectionPosition + _draggableOffset - start) * a);
        co_await engine::NextFrame{};
    }
    // The follower takes over from here.
    if (finish) finish();
}

void Draggable::Put() {
    StopRoutines();
    _lifted = false;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
}

void Draggable::StopRoutines() {
    if (_riseUpRoutine) StopCoroutine(_riseUpRoutine);
    _riseUpRoutine = {};
    _dragDisposable.Dispose();
}

}  // namespace kitchen
