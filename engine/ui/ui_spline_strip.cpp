/*
 * Builds the quads of a strip along the clipped part of the Spline on the same game object. Each
 * rebuild keeps the clip range and sampled points it used in built_, and LateUpdate compares them
 * with the spline's present ones to decide whether the vertices are dirty. Without a spline the
 * mesh is empty and LateUpdate does nothing.
 */
#include "engine/ui/ui_spline_strip.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace engine {

Spline* UISplineStrip::GetSpline() const { return GetGameObject()->GetComponent<Spline>(); }

void UISplineStrip::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    vertices.clear();
    const Spline* spline = GetSpline();
    if (!spline) return;
    const std::vector<Vector3> centres = spline->LocalPointsBetween(spline->ClipFrom(), spline->ClipTo());
    // Recorded before the check for too few points, so a range that yields no quads also counts as
    // built and is not marked dirty again each frame.
    built_.from = spline->ClipFrom();
    built_.to = spline->ClipTo();
    built_.points = spline->SampledPoints();
    if (centres.size() < 2) return;
    const Material* material = GetMaterial();
    const Color tint = material && material->HasProperty("_TintColor") ? material->GetColor("_TintColor") : GetColor();
    const Color32 c = Color32::FromColor(tint);
    const float half = spline->radius;
    const auto sideAt = [&centres](size_t i) {
        // The direction at a joint spans both neighbours, clamped at the ends: of three points,
        // index 0 uses 1 - 0, index 1 uses 2 - 0 and index 2 uses 2 - 1.
        const Vector3 ahead = centres[std::min(i + 1, centres.size() - 1)] - centres[i > 0 ? i - 1 : 0];
        const Vector3 dir = math::Magnitude(ahead) > 1e-6f ? math::Normalize(ahead) : Vector3(1, 0, 0);
        return Vector3(-dir.y, dir.x, 0.0f);
    };
    for (size_t i = 0; i + 1 < centres.size(); ++i) {
        const Vector3 a = sideAt(i) * half, b = sideAt(i + 1) * half;
        const Vector3 p = Vector3(centres[i].x, centres[i].y, 0.0f), q = Vector3(centres[i + 1].x, centres[i + 1].y, 0.0f);
        vertices.push_back({p - a, c, Vector2(0.0f, 0.0f)});
        vertices.push_back({p + a, c, Vector2(0.0f, 1.0f)});
        vertices.push_back({q + b, c, Vector2(1.0f, 1.0f)});
        vertices.push_back({q - b, c, Vector2(1.0f, 0.0f)});
    }
}

void UISplineStrip::LateUpdate() {
    const Spline* spline = GetSpline();
    if (!spline) return;
    if (spline->ClipFrom() != built_.from || spline->ClipTo() != built_.to || spline->SampledPoints() != built_.points)
        SetVerticesDirty();
}

}  // namespace engine
