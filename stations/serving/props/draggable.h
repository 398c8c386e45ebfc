#pragma once

#include <functional>

#include "core/player/i_interactable.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/reactive/disposable.h"

namespace kitchen {

// An object the player can lift off the table, drag over a horizontal
// plane and put down: lifted over a while along a curve, it then follows
// its point on the plane every physics step until put down.
class Draggable : public engine::Component, public IInteractable {
public:
    float _duration = 1.0f;
    engine::AnimationCurve _raiseUpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Each only takes its position as the point on the drag plane.
    void PointerDown(const engine::Vector3& position) override { _intersectionPosition = position; }
    void Drag(const engine::Vector3& position) override { _intersectionPosition = position; }
    void PointerUp(const engine::Vector3& position) override { _intersectionPosition = position; }

    const engine::Vector3& IntersectionPosition() const { return _intersectionPosition; }
    bool IsLifted() const { return _lifted; }

    // Kinematic from now, lifted from where it stands to the point plus the
    // offset, then following it.
    void RaiseUp(float duration, const engine::AnimationCurve& curve, const engine::Vector3& offset);
    // Back to physics where it is.
    void Put();
    void StopRoutines();
    engine::Routine RiseUpRoutine(std::function<void()> finish);

protected:
    void OnDestroy() override { StopRoutines(); }

private:
    void Follow();

    engine::RoutineHandle _riseUpRoutine;
    engine::DisposableSlot _dragDisposable;
    engine::Vector3 _intersectionPosition{0.0f};
    engine::Vector3 _draggableOffset{0.0f};
    bool _lifted = false;
};

}  // namespace kitchen
