/*
 * Places screen-space root canvases to match the screen and answers which canvas, camera and state
 * apply to a UI object. The setters and OnEnable go through UpdatePlacement, which does nothing
 * for a world-space or nested canvas. ForceUpdateCanvases repeats it for the registered canvases
 * and then rebuilds layouts and dirty meshes. Canvases join the shared UI registry in OnEnable and
 * leave it in OnDisable.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"

namespace engine {

namespace {
bool Near(const Vector3& a, const Vector3& b) { return math::Approximately(a, b); }
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdatePlacement();
}

void Canvas::SetScaleFactor(float scale) {
    // Written as a negated test so that NaN is refused along with 0 and negatives; the factor is a
    // divisor in UpdatePlacement.
    if (!(scale > 0.0f)) {
        std::ostringstream text;
        text << "Canvas scale factor must be above 0; keeping " << scaleFactor_;
        Log::Warning(text.str());
        return;
    }
    scaleFactor_ = scale;
    UpdatePlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdatePlacement();
}

// Looks for a canvas on the parents without asking whether it is enabled, so switching a parent
// canvas off does not make this one a root.
bool Canvas::IsRootCanvas() const {
    const GameObject* go = GetGameObject();
    for (const GameObject* g = go ? go->ParentObject() : nullptr; g; g = g->ParentObject())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::GetRootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    const GameObject* go = GetGameObject();
    for (const GameObject* g = go ? go->ParentObject() : nullptr; g; g = g->ParentObject())
        if (Canvas* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::GetRectTransform() const { return engine::GetRectTransform(GetGameObject()); }

// Mode and camera come from the root; a nested canvas's own settings are ignored.
Camera* Canvas::GetEventCamera() const {
    const Canvas* root = GetRootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera_.Get();
}

bool Canvas::IsDrawn() const {
    const GameObject* go = GetGameObject();
    if (!go || !IsActiveAndEnabled()) return false;
    for (const GameObject* g = go->ParentObject(); g; g = g->ParentObject())
        for (Canvas* c : g->GetComponents<Canvas>())
            if (!c->IsEnabled()) return false;
    return true;
}

void Canvas::Awake() {
    if (!engine::GetRectTransform(GetGameObject())) GetGameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& ui = detail::UI();
    // Grows on each enable, so switching a canvas off and on moves it above others of equal
    // sortingOrder.
    enableOrder_ = ++ui.canvasEnableCounter;
    detail::RegistryAdd(ui.canvases, this);
    UpdatePlacement();
}

void Canvas::OnDisable() { detail::RegistryRemove(detail::UI().canvases, this); }

void Canvas::UpdatePlacement() {
    if (renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // An enabled scaler overrides the factor given to SetScaleFactor.
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled())
        scaleFactor_ = scaler->ScaleFor(Screen::Width(), Screen::Height());
    // Written only when different, so an unchanged screen re-lays out nothing.
    if (rt->GetAnchorMin() != Vector2(0.0f) || rt->GetAnchorMax() != Vector2(0.0f))
        rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    if (rt->GetPivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
    // A 1080 by 1920 screen at factor 2 gives a canvas of 540 by 960 units.
    const Vector2 size(w / scaleFactor_, h / scaleFactor_);
    if (!math::Approximately(rt->GetSizeDelta(), size)) rt->SetSizeDelta(size);

    Vector3 position(w * 0.5f, h * 0.5f, 0.0f);
    Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float scale = scaleFactor_;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    if (cam) {
        Transform* ct = cam->GetTransform();
        position = ct->GetPosition() + ct->Forward() * planeDistance;
        rotation = ct->GetRotation();
        // World height seen at the plane, spread over the canvas height.
        const float worldHeight = cam->orthographic
                                      ? 2.0f * cam->orthographicSize
                                      : 2.0f * planeDistance * std::tan(cam->fieldOfView * 0.5f * math::Deg2Rad);
        // With orthographicSize 5 the view is 10 units high; on a screen 1000 pixels high at
        // factor 2 the canvas is 500 units high, and a scale of 10 * 2 / 1000 = 0.02 makes it fill
        // those 10.
        scale = worldHeight * scaleFactor_ / h;
    }
    if (!Near(rt->GetPosition(), position)) rt->SetPosition(position);
    if (math::Angle(rt->GetRotation(), rotation) > 1e-3f) rt->SetRotation(rotation);
    const Transform* parent = rt->GetParent();
    const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3(1.0f);
    // The wanted scale is a world scale, so the parent's is divided out; an axis where the parent
    // has 0 keeps the plain value.
    const Vector3 local(parentScale.x != 0 ? scale / parentScale.x : scale,
                        parentScale.y != 0 ? scale / parentScale.y : scale,
                        parentScale.z != 0 ? scale / parentScale.z : scale);
    if (!Near(rt->GetLocalScale(), local)) rt->SetLocalScale(local);
}

// Placement goes first because layouts divide up the sizes it sets, and meshes go last, once
// rectangles are settled.
void Canvas::ForceUpdateCanvases() {
    auto& ui = detail::UI();
    for (Canvas* c : detail::RegistryLive(ui.canvases)) c->UpdatePlacement();
    for (LayoutGroup* g : detail::RegistryLive(ui.layoutGroups))
        if (g->IsActiveAndEnabled()) g->Rebuild();
    for (Graphic* g : detail::RegistryLive(ui.graphics))
        if (g->IsActiveAndEnabled() && g->IsDirty()) g->Rebuild();
}

}  // namespace engine
