/*
 * Places a target transform on a Bezier curve at the tween's factor. One tween keeps fixed points
 * and the other reads its points from transforms, but both get the position from BezierTweenPoint
 * and write it in world space. Each Move reuses or adds the tween on the object, fills in its
 * fields and then starts it toward the end.
 */
#include "foundation/tweens/mb_tween_bezier_curve.h"

#include "engine/util/log.h"
#include "foundation/curves/bezier.h"

namespace kitchen::Quenth {

// Writes out only on success, so callers must check the result before using the point.
bool BezierTweenPoint(const std::vector<engine::Vector3>& p, float t, engine::Vector3& out) {
    if (p.size() == 4) {
        out = Bezier::GetPoint(p[0], p[1], p[2], p[3], t);
        return true;
    }
    if (p.size() == 3) {
        out = Bezier::GetPoint(p[0], p[1], p[2], t);
        return true;
    }
    engine::Log::Warning("MBTweenBezierCurve: bezier points count should be 3 or 4!");
    return false;
}

void MBTweenBezierCurve::UpdateTweenWithFactor(float factor) {
    engine::Vector3 point;
    if (!BezierTweenPoint(bezierPoints, factor, point)) return;
    if (engine::Transform* t = target.Get()) t->SetPosition(point);
}

void MBTweenBezierCurve::Move(engine::GameObject* object, const std::vector<engine::Vector3>& points,
                              float duration) {
    if (!object) return;
    auto* tween = GetOrAdd<MBTweenBezierCurve>(object);
    tween->bezierPoints = points;
    tween->target = object->GetTransform();
    tween->duration = duration;
    // The tween's stored delay is kept, so a reused component still waits it out before moving.
    tween->SetEndState(tween->delay, duration);
}

void MBTweenTransformBezierCurve::UpdateTweenWithFactor(float factor) {
    // The points are gathered afresh on each update, so the curve bends along when its transforms
    // move during the run.
    std::vector<engine::Vector3> points;
    points.reserve(bezierPoints.size());
    for (const auto& t : bezierPoints) {
        // A destroyed point leaves the curve where it was.
        if (!t) return;
        points.push_back(t->GetPosition());
    }
    engine::Vector3 point;
    if (!BezierTweenPoint(points, factor, point)) return;
    if (engine::Transform* t = target.Get()) t->SetPosition(point);
}

void MBTweenTransformBezierCurve::Move(engine::GameObject* object, const std::vector<engine::Transform*>& transforms,
                                       float duration) {
    if (!object) return;
    auto* tween = GetOrAdd<MBTweenTransformBezierCurve>(object);
    tween->bezierPoints.clear();
    for (engine::Transform* t : transforms) tween->bezierPoints.emplace_back(t);
    tween->target = object->GetTransform();
    tween->duration = duration;
    tween->SetEndState(tween->delay, duration);
}

}  // namespace kitchen::Quenth
