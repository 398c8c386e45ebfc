#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::GetEventCamera() const {
    const Canvas* c = GetCanvas();
    return c ? c->GetEventCamera() : nullptr;
}

void GraphicRaycaster::OnEnable() { detail::RegistryAdd(detail::UI().raycasters, this); }
void GraphicRaycaster::OnDisable() { detail::RegistryRemove(detail::UI().raycasters, this); }

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsDrawn()) return;
    Canvas* root = canvas->GetRootCanvas();
    Camera* cam = canvas->GetEventCamera();
    const Vector2 point = data.position;

    // Draw order: depth-first through the root canvas, later siblings on top.
    std::vector<RaycastResult> hits;
    int depth = 0;
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->ActiveInHierarchy()) return;
        const auto canvases = go->GetComponents<Canvas>();
        for (Canvas* c : canvases)
            if (!c->IsEnabled()) return;
        for (Graphic* g : go->GetComponents<Graphic>()) {
            const int d = depth++;
            if (!g->IsEnabled() || !g->raycastTarget || g->GetCanvas() != canvas) continue;
            const RectTransform* rt = g->GetRectTransform();
            if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, point, cam)) continue;
            if (!g->Raycast(point, cam)) continue;
            RaycastResult r;
            r.gameObject = go;
            r.module = const_cast<GraphicRaycaster*>(this);
            r.sortingOrder = root->sortingOrder;
            r.depth = d;
            r.screenPosition = point;
            Vector3 world(point, 0.0f);
            RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, point, cam, world);
            r.worldPosition = world;
            if (cam) r.distance = math::Distance(cam->GetTransform()->GetPosition(), world);
            hits.push_back(r);
        }
        for (Transform* child : go->GetTransform()->Children()) walk(child->GetGameObject());
    };
    walk(root->GetGameObject());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
