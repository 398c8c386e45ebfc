#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

Color32 Color32::FromColor(const Color& c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); };
    return Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

Color Color32::ToColor() const { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

void Graphic::SetColor(const Color& color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(Material* material) { material_ = material; }

RectTransform* Graphic::GetRectTransform() const { return engine::GetRectTransform(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>() : nullptr; }

float Graphic::GetCombinedAlpha() const { return color_.a * CanvasGroup::Combined(GetTransform()).alpha; }

bool Graphic::IsDirty() const {
    if (dirty_) return true;
    const RectTransform* rt = GetRectTransform();
    if (!rt) return false;
    const Rect r = rt->GetRect();
    return r.x != builtRect_.x || r.y != builtRect_.y || r.width != builtRect_.width || r.height != builtRect_.height;
}

const std::vector<UIVertex>& Graphic::GetVertices() {
    if (IsDirty()) Rebuild();
    return vertices_;
}

void Graphic::Rebuild() {
    dirty_ = false;
    const RectTransform* rt = GetRectTransform();
    builtRect_ = rt ? rt->GetRect() : Rect{};
    vertices_.clear();
    OnPopulateMesh(vertices_);
    if (!GetGameObject()) return;
    std::vector<Component*> modifiers;
    for (const auto& c : GetGameObject()->Components())
        if (dynamic_cast<IMeshModifier*>(c.get()) && c->IsEnabled() && !c->IsDestroyRequested())
            modifiers.push_back(c.get());
    for (Component* c : modifiers) dynamic_cast<IMeshModifier*>(c)->ModifyMesh(vertices_);
}

void Graphic::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Rect r = rt->GetRect();
    AddQuad(vertices, Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax()), Vector2(0.0f), Vector2(1.0f));
}

void Graphic::AddQuad(std::vector<UIVertex>& vertices, const Vector2& min, const Vector2& max, const Vector2& uvMin,
                      const Vector2& uvMax) const {
    const Color32 c = Color32::FromColor(color_);
    vertices.push_back({Vector3(min.x, min.y, 0.0f), c, Vector2(uvMin.x, uvMin.y)});
    vertices.push_back({Vector3(min.x, max.y, 0.0f), c, Vector2(uvMin.x, uvMax.y)});
    vertices.push_back({Vector3(max.x, max.y, 0.0f), c, Vector2(uvMax.x, uvMax.y)});
    vertices.push_back({Vector3(max.x, min.y, 0.0f), c, Vector2(uvMax.x, uvMin.y)});
}

bool Graphic::Raycast(const Vector2& screenPoint, Camera* eventCamera) const {
    if (!CanvasGroup::Combined(GetTransform()).blocksRaycasts) return false;
    for (const Transform* t = GetTransform(); t; t = t->GetParent()) {
        const GameObject* go = t->GetGameObject();
        if (!go) continue;
        for (Mask* m : go->GetComponents<Mask>())
            if (m->IsActiveAndEnabled() && !m->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    return true;
}

void Graphic::Awake() {
    if (!engine::GetRectTransform(GetGameObject())) GetGameObject()->AddComponent<RectTransform>();
    dirty_ = true;
}

void Graphic::OnEnable() {
    detail::RegistryAdd(detail::UI().graphics, this);
    SetVerticesDirty();
}

void Graphic::OnDisable() { detail::RegistryRemove(detail::UI().graphics, this); }

void Graphic::OnDestroy() { detail::RegistryRemove(detail::UI().graphics, this); }

}  // namespace engine
