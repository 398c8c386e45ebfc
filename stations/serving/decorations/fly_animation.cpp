/*
 * Moves a transform along a cubic Bezier to a fixed end pose. The authored points become world
 * control points, these are reduced to four, and a coroutine then evaluates the curve each frame
 * and places the transform. The start pose and path are captured once, so a target that moves
 * during the flight is not followed.
 */
#include "stations/serving/decorations/fly_animation.h"

#include "engine/core/time.h"
#include "foundation/curves/bezier.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

std::vector<engine::Vector3> FlightControlPoints(const engine::Vector3& start, const engine::Vector3& end,
                                                 const std::vector<CurvePointData>& points) {
    std::vector<engine::Vector3> out;
    out.reserve(points.size() + 2);
    out.push_back(start);
    // Height replaces y instead of adding to it. From x 0 to x 10, a factor of 0.25 and height 2
    // give x 2.5, y 2.
    for (const CurvePointData& p : points) {
        const float f = engine::math::Clamp01(p.positionFactor);
        out.emplace_back(start.x + (end.x - start.x) * f, p.height, start.z + (end.z - start.z) * f);
    }
    out.push_back(end);
    return out;
}

std::array<engine::Vector3, 4> FlightBezier(const engine::Vector3& start, const engine::Vector3& end,
                                            const std::vector<CurvePointData>& points) {
    const std::vector<engine::Vector3> all = FlightControlPoints(start, end, points);
    std::array<engine::Vector3, 4> out{start, engine::math::Lerp(start, end, 1.0f / 3.0f),
                                       engine::math::Lerp(start, end, 2.0f / 3.0f), end};
    // With one authored point, all holds three entries: slot 1 is replaced and slot 2 keeps its
    // two-thirds default. A third authored point is never read.
    for (size_t i = 1; i < 3 && i + 1 < all.size(); ++i) out[i] = all[i];
    return out;
}

namespace {

void Place(engine::Transform& t, const std::array<engine::Vector3, 4>& bezier, const engine::Quaternion& fromRotation,
           const engine::Vector3& fromScale, const FlightPose& end, float a) {
    t.SetPosition(Bezier::GetPoint(bezier[0], bezier[1], bezier[2], bezier[3], a));
    t.SetRotation(engine::math::Lerp(fromRotation, end.rotation, a));
    // The factor is clamped here, so a curve that rises above 1 cannot push the scale beyond its
    // end value.
    TransfromExtension::SetGlobalScale(&t, fromScale + (end.scale - fromScale) * engine::math::Clamp01(a));
}

}  // namespace

engine::Routine Fly(engine::Ref<engine::Transform> transform, FlyAnimation animation, FlightPose end,
                    std::function<void()> onFinish) {
    engine::Transform* t = transform.Get();
    if (!t) co_return;
    const std::array<engine::Vector3, 4> bezier =
        FlightBezier(t->GetPosition(), end.position, animation.intermediatePointDatas);
    const engine::Quaternion fromRotation = t->GetRotation();
    const engine::Vector3 fromScale = t->GetLossyScale();
    if (animation.duration <= 0.0f) {
        Place(*t, bezier, fromRotation, fromScale, end, animation.curve.Evaluate(1.0f));
    } else {
        float elapsed = 0.0f;
        while (elapsed < animation.duration) {
            co_await engine::NextFrame{};
            // Fetched again after every wait, because the object may have been destroyed in
            // between.
            t = transform.Get();
            if (!t) co_return;
            elapsed += engine::Time::DeltaTime();
            // The clamp makes the last step evaluate the curve at exactly 1: with duration 0.5, an
            // elapsed time of 0.52 gives 1, not 1.04.
            const float f = engine::math::Clamp01(elapsed / animation.duration);
            Place(*t, bezier, fromRotation, fromScale, end, animation.curve.Evaluate(f));
        }
    }
    if (onFinish) onFinish();
}

}  // namespace kitchen
