#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Moves a transform's world position along a quadratic (3 points) or cubic
// (4 points) Bezier curve.
class MBTweenBezierCurve : public MBTweenBase {
public:
    static void Move(engine::GameObject* object, const std::vector<engine::Vector3>& points, float duration);

    std::vector<engine::Vector3> bezierPoints;
    engine::Ref<engine::Transform> target;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

// The same through the current world positions of 3 or 4 transforms.
class MBTweenTransformBezierCurve : public MBTweenBase {
public:
    static void Move(engine::GameObject* object, const std::vector<engine::Transform*>& transforms, float duration);

    std::vector<engine::Ref<engine::Transform>> bezierPoints;
    engine::Ref<engine::Transform> target;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

// The point of a 3- or 4-point Bezier curve at t; false (with the warning
// logged) for any other count.
bool BezierTweenPoint(const std::vector<engine::Vector3>& points, float t, engine::Vector3& out);

}  // namespace kitchen::Quenth
