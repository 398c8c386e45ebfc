/*
 * Carries a transform along one spline curve per run, and chains such runs to cross several
 * curves. Each update sets the position from the factor and, if asked, turns a chosen axis toward
 * the curve's direction. MoveBetweenSplines starts a run for one curve and leaves a completion
 * callback that calls it again from the next joint.
 */
#include "foundation/tweens/mb_tween_bezier_spline_mover.h"

#include <array>

#include "foundation/curves/bezier.h"

namespace kitchen::Quenth {

using engine::Vector3;

void MBTweenBezierSplineMover::Awake() {
    MBTweenBase::Awake();
    if (!target) target = GetTransform();
}

void MBTweenBezierSplineMover::UpdateTweenWithFactor(float factor) {
    BezierSpline* s = spline.Get();
    // Without a spline there is nothing to follow, so the tween switches itself off.
    if (!s) {
        SetEnabled(false);
        return;
    }
    engine::Transform* t = target.Get();
    if (!t) return;
    t->SetPosition(s->GetPointForCurveAtIndex(factor, curveIndex));
    if (!applyDirection) return;
    const Vector3 d = s->GetDirectionForCurveAtIndex(factor, curveIndex);
    // Below factor 0.95 the axis goes only part of the way on each update, 30% with a damping of
    // 0.3; from 0.95 on, k is 1 and it lines up fully.
    const float k = engine::math::Clamp01(factor < 0.95f ? followDamping : 1.0f);
    auto blend = [k](const Vector3& current, const Vector3& wanted) { return current + k * (wanted - current); };
    switch (followVector) {
        case FollowVector::FollowForward:
        case FollowVector::FollowBackward: {
            const Vector3 wanted = followVector == FollowVector::FollowForward ? d : -d;
            t->SetRotation(engine::math::LookRotation(blend(t->Forward(), wanted)));
            break;
        }
        case FollowVector::FollowRight:
        case FollowVector::FollowLeft: {
            const Vector3 wanted = followVector == FollowVector::FollowRight ? d : -d;
            // The rotation is built from the world X axis, so the transform's earlier roll about
            // its right axis is not carried over.
            t->SetRotation(engine::math::FromToRotation(Vector3(1.0f, 0.0f, 0.0f), blend(t->Right(), wanted)));
            break;
        }
        case FollowVector::FollowUp:
        case FollowVector::FollowDown: {
            const Vector3 wanted = followVector == FollowVector::FollowUp ? d : -d;
            t->SetRotation(engine::math::FromToRotation(Vector3(0.0f, 1.0f, 0.0f), blend(t->Up(), wanted)));
            break;
        }
    }
}

void MBTweenBezierSplineMover::MoveBetweenSplines(int firstIndex, int secondIndex, float speed,
                                                  std::function<void()> onFinished) {
    if (easingMethod != EasingMethod::None) {
        initialEasingMethod = easingMethod;
        easingMethod = EasingMethod::None;
    }
    if (firstIndex == secondIndex) {
        // The callback and easing are put back before onFinished runs, so onFinished may start
        // another walk without having its setup overwritten.
        OnCompleteAction.Reset();
        easingMethod = initialEasingMethod;
        if (onFinished) onFinished();
        return;
    }
    const int step = secondIndex > firstIndex ? 1 : -1;
    OnCompleteAction = [this, firstIndex, secondIndex, speed, onFinished, step] {
        MoveBetweenSplines(firstIndex + step, secondIndex, speed, onFinished);
    };
    // Curve i joins joints i and i + 1, so a backward step uses the curve below the joint. Going
    // from 3 to 1 runs curve 2, then curve 1, each toward its begin.
    const int curve = step > 0 ? firstIndex : firstIndex - 1;
    float length = 0.0f;
    if (BezierSpline* s = spline.Get()) {
        const std::array<Vector3, 4> p = s->GetCurve(curve);
        length = Bezier::GetBezierLength(p[0], p[1], p[2], p[3], 0.1f);
    }
    curveIndex = curve;
    // Dividing by speed gives the duration: a curve of 6 units at speed 2 takes 3 seconds, before
    // durationScale.
    if (step > 0)
        SetEndState(0.0f, length / speed);
    else
        SetBeginState(0.0f, length / speed);
}

}  // namespace kitchen::Quenth
