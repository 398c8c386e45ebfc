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

// One raycaster's share of a walk: its canvas, camera and hits.
struct Target {
    const Canvas* canvas;
    Camera* cam;
    GraphicRaycaster* module;
    std::vector<RaycastResult>* hits;
};

// One depth-first walk in draw order through a root canvas, collecting for
// each target the graphics of its canvas under a screen point; later
// siblings are on top.
struct GraphicHits {
    const Canvas* root;
    Vector2 point;
    const std::vector<Target>& targets;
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
            if (!g->IsEnabled() || !g->raycastTarget) continue;
            for (const Target& t : targets)
                if (nearest == t.canvas) Hit(*g, go, d, t);
        }
        for (Transform* child : go->GetTransform()->Children())
            // Below an active object, its own flag (and being alive) decides.
            if (GameObject* next = child->GetGameObject(); next->ActiveSelf() && !next->LifeToken().expired())
                Visit(next, nearest);
    }

    void Hit(Graphic& g, GameObject* go, int d, const Target& t) const {
        const RectTransform* rt = g.GetRectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, point, t.cam)) return;
        if (!g.Raycast(point, t.cam)) return;
        RaycastResult r;
        r.gameObject = go;
        r.module = t.module;
        r.sortingOrder = root->sortingOrder;
        r.depth = d;
        r.screenPosition = point;
        Vector3 world(point, 0.0f);
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, point, t.cam, world);
        r.worldPosition = world;
        if (t.cam) r.distance = math::Distance(t.cam->GetTransform()->GetPosition(), world);
        t.hits->push_back(r);
    }
};

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    std::vector<std::vector<RaycastResult>> each;
    RaycastEach(data, {this}, each);
    results.insert(results.end(), each[0].begin(), each[0].end());
}

void GraphicRaycaster::RaycastEach(const PointerEventData& data, const std::vector<const GraphicRaycaster*>& raycasters,
                                   std::vector<std::vector<RaycastResult>>& results) {
    results.assign(raycasters.size(), {});
    std::vector<bool> done(raycasters.size(), false);
    for (size_t i = 0; i < raycasters.size(); ++i) {
        if (done[i]) continue;
        Canvas* canvas = raycasters[i]->GetCanvas();
        if (!canvas || !canvas->IsDrawn()) continue;
        Canvas* root = canvas->GetRootCanvas();
        // This raycaster and the later ones under the same root share the walk.
        std::vector<Target> targets;
        for (size_t k = i; k < raycasters.size(); ++k) {
            if (done[k]) continue;
            Canvas* c = k == i ? canvas : raycasters[k]->GetCanvas();
            if (!c || !c->IsDrawn() || c->GetRootCanvas() != root) continue;
            done[k] = true;
            targets.push_back({c, c->GetEventCamera(), const_cast<GraphicRaycaster*>(raycasters[k]), &results[k]});
        }
        GraphicHits walk{root, data.position, targets};
        if (root->GetGameObject()->ActiveInHierarchy()) walk.Visit(root->GetGameObject(), nullptr);
        for (const Target& t : targets)
            std::stable_sort(t.hits->begin(), t.hits->end(),
                             [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    }
}

}  // namespace engine
