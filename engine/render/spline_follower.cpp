/*
 * Places its object once per call and does not track the spline afterwards, so set the place again
 * after the path moves. Distances are turned into fractions and go through SetPercent.
 */
#include "engine/render/spline_follower.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void SplineFollower::SetPercent(float fraction) {
    percent_ = std::clamp(fraction, 0.0f, 1.0f);
    const Spline* path = spline.Get();
    // The fraction is kept even without a spline, but the object stays put.
    if (!path) return;
    const Vector3 local = path->GetTransform()->InverseTransformPoint(path->PointAtFraction(percent_));
    position_ = Vector2(local.x, local.y);
    if (auto* rect = GetGameObject()->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(position_);
    else
        GetTransform()->SetLocalPosition(Vector3(position_, GetTransform()->GetLocalPosition().z));
}

void SplineFollower::SetDistance(float distance) {
    const Spline* path = spline.Get();
    const float length = path ? path->Length() : 0.0f;
    // A path without length maps every distance to its start; on a length of 12, distance 3
    // becomes 0.25.
    SetPercent(length > 0.0f ? distance / length : 0.0f);
}

}  // namespace engine
