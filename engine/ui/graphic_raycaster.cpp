#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/component_cast.h"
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

namespace {

// One depth-first walk in draw order through a root canvas, collecting the
// graphics of one canvas under a screen point; later siblings are on top.
struct GraphicHits {
    const Canvas* canvas;
    const Canvas* root;
    Camera* cam;
    Vector2 point;
    GraphicRaycaster* module;
    std::vector<RaycastResult>& hits;
    int depth = 0;

    // go is active in the hierarchy; nearest is the canvas above it.
    void Visit(GameObject* go, const Canvas* nearest) {
        const Canvas* own = nullptr;
        for (const auto& c : go->Components()) {
            const auto* cv = ComponentCast<const Canvas>(c.get());
            if (!cv || c->IsDestroyRequested()) continue;
            if (!cv->IsEnabled()) return;
            if (!own) own = cv;
        }
        if (own) nearest = own;
        for (const auto& c : go->Components()) {
            auto* g = ComponentCast<Graphic>(c.get());
            if (!g || c->IsDestroyRequested()) continue;
            const int d = depth++;
            if (!g->IsEnabled() || !g->raycastTarget || nearest != canvas) continue;
            const RectTransform* rt = g->GetRectTransform();
            if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, point, cam)) continue;
            if (!g->Raycast(point, cam)) continue;
            RaycastResult r;
            r.gameObject = go;
            r.module = module;
            r.sortingOrder = root->sortingOrder;
            r.depth = d;
            r.screenPosition = point;
            Vector3 world(point, 0.0f);
            RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, point, cam, world);
            r.worldPosition = world;
            if (cam) r.distance = math::Distance(cam->GetTransform()->GetPosition(), world);
            hits.push_back(r);
        }
        for (Transform* child : go->GetTransform()->Children())
            // Below an active object, its own flag (and being alive) decides.
            if (GameObject* next = child->GetGameObject(); next->ActiveSelf() && !next->LifeToken().expired())
                Visit(next, nearest);
    }
};

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsDrawn()) return;
    Canvas* root = canvas->GetRootCanvas();
    std::vector<RaycastResult> hits;
    GraphicHits walk{canvas, root, canvas->GetEventCamera(), data.position, const_cast<GraphicRaycaster*>(this), hits};
    if (root->GetGameObject()->ActiveInHierarchy()) walk.Visit(root->GetGameObject(), nullptr);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
