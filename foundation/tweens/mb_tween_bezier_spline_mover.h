#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/curves/bezier_spline.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Moves a transform (its own unless set) along one curve of a spline,
// optionally turning one of its axes toward the curve's direction.
class MBTweenBezierSplineMover : public MBTweenBase {
public:
    enum class FollowVector : int {
        FollowForward = 0,
        FollowBackward = 1,
        FollowLeft = 2,
        FollowRight = 3,
        FollowUp = 4,
        FollowDown = 5
    };

    // Walks curve by curve from the joint firstIndex to the joint
    // secondIndex at a constant speed (units per second), then calls
    // onFinished. The easing method is restored at the end.
    void MoveBetweenSplines(int firstIndex, int secondIndex, float speed, std::function<void()> onFinished);

    engine::Ref<BezierSpline> spline;
    engine::Ref<engine::Transform> target;
    int curveIndex = 0;
    bool applyDirection = false;
    FollowVector followVector = FollowVector::FollowForward;
    float followDamping = 0.3f;
    EasingMethod initialEasingMethod = EasingMethod::None;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
