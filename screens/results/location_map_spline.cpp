/*
 * Maps point indices to places on a path and shows progress by clipping the path's end. Placing
 * and filling both go through GetPositionFactor, so a fill to an index ends exactly where that
 * point stands. An animated fill is held in one tween, which a new fill or the destruction of the
 * component kills.
 */
#include "screens/results/location_map_spline.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/util/math.h"

namespace kitchen {

void LocationMapSpline::SetIsVisible(bool visible) {
    if (engine::UISplineStrip* s = strip.Get()) s->GetGameObject()->SetActive(visible);
}

float LocationMapSpline::FillValue() const {
    const engine::Spline* path = spline.Get();
    return path ? path->ClipTo() : 0.0f;
}

// The value is clamped, so 1.3 fills to 1, and the clip start is brought to 0. An end that already
// matches approximately keeps its stored value.
void LocationMapSpline::SetFillValue(float value) {
    engine::Spline* path = spline.Get();
    if (!path) return;
    const float from = engine::math::Approximately(path->ClipFrom(), 0.0f) ? path->ClipFrom() : 0.0f;
    const float to = std::clamp(value, 0.0f, 1.0f);
    path->SetClipRange(from, engine::math::Approximately(path->ClipTo(), to) ? path->ClipTo() : to);
}

void LocationMapSpline::SetColor(const engine::Color& color) {
    engine::UISplineStrip* s = strip.Get();
    if (!s) return;
    const engine::Material* source = s->GetMaterial();
    // A strip with no material gets a new one, so that the tint always has a material to go on.
    engine::Material* tinted =
        source ? engine::Material::CreateCopy(*source) : engine::Material::Create("UI/Default", "MapStrip");
    tinted->SetColor("_TintColor", color);
    s->SetMaterial(tinted);
}

// An authored factor is returned as it is and count is then ignored. Otherwise index 1 of 5 gives
// 0.25, and an index past the end gives 1. The test for one point or fewer also avoids dividing by
// zero.
float LocationMapSpline::GetPositionFactor(int index, int count) const {
    if (index >= 0 && index < PointsCount()) return pointPositionFactors[static_cast<size_t>(index)];
    if (count <= 1) return 0.0f;
    return std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

// Measures by moving the shared follower, which is left at the asked place. Without a follower or
// path the result is the origin.
engine::Vector2 LocationMapSpline::GetPointPosition(float factor) const {
    engine::SplineFollower* f = follower.Get();
    const engine::Spline* path = spline.Get();
    if (!f || !path) return engine::Vector2(0.0f);
    f->SetDistance(path->Length() * factor);
    return f->AnchoredPosition();
}

void LocationMapSpline::SetPointPosition(engine::RectTransform* point, int index, int count) {
    if (point) point->SetAnchoredPosition(GetPointPosition(GetPositionFactor(index, count)));
}

void LocationMapSpline::Fill(int index, int count, bool immediately, std::function<void()> callback) {
    // A tween still running would go on writing the clip range against the new fill.
    _fillTween.Kill();
    engine::Spline* path = spline.Get();
    if (path) path->SetClipRange(0.0f, path->ClipTo());
    const float end = GetPositionFactor(index, count);
    // Without a path there is nothing to animate, but the callback still runs, so the caller's
    // sequence continues.
    if (immediately || !path) {
        SetFillValue(end);
        if (callback) callback();
        return;
    }
    engine::Ref<LocationMapSpline> self(this);
    // The tween starts from the fill shown now, for example from 0.5 to 0.75 when moving from
    // index 2 to 3 of 5.
    _fillTween = engine::Tweens::To([self] { return self ? self->FillValue() : 0.0f; },
                                    [self](float v) {
                                        if (self && self->spline) self->spline->SetClipRange(0.0f, v);
                                    },
                                    end, fillAnimationInfo.duration)
                     .SetEase(fillAnimationInfo.curve)
                     .SetTarget(this)
                     .OnComplete(std::move(callback));
}

void LocationMapSpline::Awake() {
    engine::Spline* path = spline.Get();
    // A spline that already has control points keeps them; appending the authored ones would
    // lengthen its path.
    if (!path || path->ControlPointsCount() > 0) return;
    for (const auto& point : pathPoints)
        if (engine::Transform* t = point.Get()) path->AppendControlPoint(t);
}

void LocationMapSpline::OnDestroy() { _fillTween.Kill(); }

}  // namespace kitchen
