#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetSprite(Sprite* sprite) {
    if (sprite == sprite_.Get()) return;
    sprite_ = sprite;
    SetVerticesDirty();
}

std::string Image::GetSpriteName() const {
    const Sprite* s = sprite_.Get();
    return s ? s->GetName() : std::string();
}

void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}
void Image::SetFillOrigin(FillOrigin origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    const float clamped = math::Clamp01(amount);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    const Sprite* s = sprite_.Get();
    RectTransform* rt = GetRectTransform();
    if (!s || !rt) return;
    const float perUnit = s->GetPixelsPerUnit() > 0.0f ? s->GetPixelsPerUnit() / 100.0f : 1.0f;
    const Vector2 size(s->GetRect().width / perUnit, s->GetRect().height / perUnit);
    rt->SetAnchors(rt->GetAnchorMin(), rt->GetAnchorMin());
    rt->SetSizeDelta(size);
    SetVerticesDirty();
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    const Sprite* s = sprite_.Get();
    if (!preserveAspect_ || !s || s->GetRect().width <= 0.0f || s->GetRect().height <= 0.0f || r.height <= 0.0f)
        return r;
    const float spriteAspect = s->GetRect().width / s->GetRect().height;
    const float rectAspect = r.width / r.height;
    const Vector2 pivot = rt->GetPivot();
    if (rectAspect > spriteAspect) {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    const Rect r = DrawingRect();
    if (type_ != Type::Filled) {
        AddQuad(vertices, Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax()), Vector2(0.0f), Vector2(1.0f));
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    const float f = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            const bool fromRight = fillOrigin_ == 1;
            const float x0 = fromRight ? r.xMax() - r.width * f : r.xMin();
            const float u0 = fromRight ? 1.0f - f : 0.0f;
            AddQuad(vertices, Vector2(x0, r.yMin()), Vector2(x0 + r.width * f, r.yMax()), Vector2(u0, 0.0f),
                    Vector2(u0 + f, 1.0f));
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fillOrigin_ == 1;
            const float y0 = fromTop ? r.yMax() - r.height * f : r.yMin();
            const float v0 = fromTop ? 1.0f - f : 0.0f;
            AddQuad(vertices, Vector2(r.xMin(), y0), Vector2(r.xMax(), y0 + r.height * f), Vector2(0.0f, v0),
                    Vector2(1.0f, v0 + f));
            return;
        }
        default:
            AddRadial(vertices, r);
            return;
    }
}

// A fan of triangles from the fill's centre over the swept angle, each
// stored as a quad with its last corner repeated. Angles are degrees
// counter-clockwise from +x; the corners of the rectangle split the fan so
// every edge lies on the rectangle's border.
void Image::AddRadial(std::vector<UIVertex>& vertices, const Rect& r) const {
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    const Vector2 mid = r.center();
    Vector2 c;
    float a0 = 0.0f, a1 = 0.0f;
    if (fillMethod_ == FillMethod::Radial360) {
        static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        c = mid;
        a0 = kStart[o];
        a1 = a0 + (fillClockwise_ ? -360.0f : 360.0f) * fillAmount_;
    } else {
        float lo = 0.0f, hi = 0.0f;
        if (fillMethod_ == FillMethod::Radial90) {
            static const float kLo[4] = {0.0f, -90.0f, 180.0f, 90.0f};
            const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()},
                                        {r.xMax(), r.yMin()}};
            c = corners[o];
            lo = kLo[o];
            hi = lo + 90.0f;
        } else {
            static const float kLo[4] = {0.0f, -90.0f, 180.0f, 90.0f};
            const Vector2 sides[4] = {{mid.x, r.yMin()}, {r.xMin(), mid.y}, {mid.x, r.yMax()}, {r.xMax(), mid.y}};
            c = sides[o];
            lo = kLo[o];
            hi = lo + 180.0f;
        }
        const float sweep = (hi - lo) * fillAmount_;
        a0 = fillClockwise_ ? hi : lo;
        a1 = fillClockwise_ ? hi - sweep : lo + sweep;
    }

    std::vector<float> angles{a0, a1};
    const float lo = std::min(a0, a1), hi = std::max(a0, a1);
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& k : corners) {
        const Vector2 d = k - c;
        if (math::SqrMagnitude(d) < 1e-12f) continue;
        float a = std::atan2(d.y, d.x) * math::Rad2Deg;
        while (a > lo) a -= 360.0f;
        for (a += 360.0f; a < hi; a += 360.0f)
            if (a > lo) angles.push_back(a);
    }
    if (a1 < a0)
        std::sort(angles.begin(), angles.end(), std::greater<float>());
    else
        std::sort(angles.begin(), angles.end());

    auto edge = [&](float degrees) {
        const Vector2 dir(std::cos(degrees * math::Deg2Rad), std::sin(degrees * math::Deg2Rad));
        float t = std::numeric_limits<float>::infinity();
        if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dir.x);
        if (dir.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dir.x);
        if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dir.y);
        if (dir.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dir.y);
        return c + dir * t;
    };
    const Color32 col = Color32::FromColor(GetColor());
    auto vertex = [&](const Vector2& p) {
        const Vector2 uv(r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f);
        return UIVertex{Vector3(p, 0.0f), col, uv};
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        if (std::abs(angles[i + 1] - angles[i]) < 1e-4f) continue;
        const Vector2 p = edge(angles[i]);
        const Vector2 q = edge(angles[i + 1]);
        vertices.push_back(vertex(c));
        vertices.push_back(vertex(p));
        vertices.push_back(vertex(q));
        vertices.push_back(vertex(q));
    }
}

}  // namespace engine
