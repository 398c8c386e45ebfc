/*
 * Turns mouse and touch input into pointer events for UI objects. Process keeps one record per
 * pointer and hands it to ProcessPointer, which raycasts, then handles press, release, enter and
 * exit, and finally drag. Handlers can disable the event system, and OnDisable clears the records,
 * so the code asks after callbacks whether it is still active and stops if not.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/internal/ui_system.h"

namespace engine {

namespace {
constexpr double kClickInterval = 0.3;
// Key of the mouse's record; IsPointerOverGameObject also takes it to mean the primary pointer.
constexpr int kMousePointer = -1;

bool ShouldStartDrag(const Vector2& press, const Vector2& current, int threshold, bool useThreshold) {
    if (!useThreshold) return true;
    const float t = static_cast<float>(threshold);
    // Squares are compared to avoid a root: with threshold 10, a move of 6 by 8 gives 100 >= 100
    // and starts the drag.
    return math::SqrMagnitude(press - current) >= t * t;
}

Camera* CameraOf(const RaycastResult& r) { return r.module ? r.module->GetEventCamera() : nullptr; }
}  // namespace

Camera* PointerEventData::GetEnterEventCamera() const { return CameraOf(pointerCurrentRaycast); }
Camera* PointerEventData::GetPressEventCamera() const { return CameraOf(pointerPressRaycast); }

EventSystem* EventSystem::Current() {
    auto live = detail::RegistryLive(detail::UI().eventSystems);
    // Searched from the back, so of several active systems the one latest in the registry wins.
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return *it;
    return nullptr;
}

void EventSystem::Awake() { detail::UI(); }

void EventSystem::OnEnable() {
    auto& list = detail::UI().eventSystems;
    // Removed before it is added, so an earlier entry does not stay behind in the list that
    // Current searches.
    detail::RegistryRemove(list, this);
    detail::RegistryAdd(list, this);
}

void EventSystem::OnDisable() {
    detail::RegistryRemove(detail::UI().eventSystems, this);
    // Presses and drags under way are forgotten here without up, exit or end-drag events.
    pointers_.map.clear();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    // The result points into the record, so it is good only until that record leaves the map.
    auto it = pointers_.map.find(pointerId);
    return it == pointers_.map.end() ? nullptr : &it->second->data;
}

int EventSystem::PrimaryPointerId() const {
    if (!Input::TouchSupported()) return kMousePointer;
    return Input::PrimaryFingerId();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == kMousePointer) pointerId = PrimaryPointerId();
    const PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerCurrentRaycast.gameObject;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    struct Keyed {
        RaycastResult r;
        bool overlay;
        uint64_t canvasOrder;
    };
    std::vector<Keyed> all;
    std::vector<const GraphicRaycaster*> raycasters;
    for (GraphicRaycaster* rc : detail::RegistryLive(detail::UI().raycasters))
        if (rc->IsActiveAndEnabled() && rc->GetCanvas()) raycasters.push_back(rc);
    // Raycasters under one root canvas share one walk of its tree.
    std::vector<std::vector<RaycastResult>> each;
    GraphicRaycaster::RaycastEach(data, raycasters, each);
    for (size_t i = 0; i < raycasters.size(); ++i) {
        const Canvas* root = raycasters[i]->GetCanvas()->GetRootCanvas();
        // A ScreenSpaceCamera root without a camera counts as an overlay here, matching how it is
        // placed.
        const bool overlay = root->GetEventCamera() == nullptr && root->GetRenderMode() != RenderMode::WorldSpace;
        for (RaycastResult& h : each[i]) all.push_back({h, overlay, root->enableOrder_});
    }
    // Topmost first: overlays over the rest, then the root canvas's order,
    // then later enabled roots, then later drawn graphics, then nearer.
    std::stable_sort(all.begin(), all.end(), [](const Keyed& a, const Keyed& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.r.sortingOrder != b.r.sortingOrder) return a.r.sortingOrder > b.r.sortingOrder;
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
        if (a.r.depth != b.r.depth) return a.r.depth > b.r.depth;
        return a.r.distance < b.r.distance;
    });
    for (Keyed& k : all) results.push_back(k.r);
}

void EventSystem::Process() {
    if (!IsActiveAndEnabled()) return;
    auto& map = pointers_.map;
    if (Input::TouchSupported()) {
        // Released fingers go at the start of the next pass, so their data can still be read for
        // the rest of the frame of release.
        for (auto it = map.begin(); it != map.end();)
            it = (it->second->released || it->first == kMousePointer) ? map.erase(it) : std::next(it);
        std::set<int> seen;
        for (const Touch& t : Input::Touches()) {
            seen.insert(t.fingerId);
            const bool isNew = !map.count(t.fingerId);
            // Held by shared_ptr through the call, since a handler that disables the system
            // empties the map while ProcessPointer still uses the data.
            std::shared_ptr<Pointer> p = isNew ? std::make_shared<Pointer>() : map[t.fingerId];
            if (isNew) {
                p->data.pointerId = t.fingerId;
                map[t.fingerId] = p;
            }
            const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(p->data, t.position, t.phase == TouchPhase::Began, released, false, isNew);
            p->released = released;
            // A handler switched input off: nothing more this frame.
            if (!IsActiveAndEnabled()) return;
        }
        // A finger that vanished without an Ended or Canceled phase is dropped here, with no
        // events.
        for (auto it = map.begin(); it != map.end();) it = seen.count(it->first) ? std::next(it) : map.erase(it);
    } else {
        for (auto it = map.begin(); it != map.end();) it = it->first == kMousePointer ? std::next(it) : map.erase(it);
        const bool isNew = !map.count(kMousePointer);
        std::shared_ptr<Pointer> p = isNew ? std::make_shared<Pointer>() : map[kMousePointer];
        if (isNew) {
            p->data.pointerId = kMousePointer;
            map[kMousePointer] = p;
        }
        const Vector3 m = Input::MousePosition();
        ProcessPointer(p->data, Vector2(m.x, m.y), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), true,
                       isNew);
    }
}

void EventSystem::ProcessPointer(PointerEventData& d, const Vector2& position, bool pressed, bool released,
                                 bool hover, bool isNew) {
    auto live = [this] { return IsActiveAndEnabled(); };
    d.delta = isNew ? Vector2(0.0f) : position - d.position;
    d.position = position;
    d.button = InputButton::Left;
    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();

    if (pressed) {
        d.eligibleForClick = true;
        d.delta = Vector2(0.0f);
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        HandleEnterExit(d, over);
        if (!live()) return;
        // The press goes to the nearest object that handles pointer down; failing that, to the
        // click handler found below, so an object with only a click handler can still be clicked.
        GameObject* press =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
        if (!live()) return;
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const double now = Time::UnscaledTime();
        // Presses on one object at 1.0, 1.2 and 1.6 give counts 1, 2 and 1, as the gap runs from
        // the previous press. lastPress is set on release, so a press that lost out to a drag
        // leaves it null and the next count starts at 1.
        if (press && press == d.lastPress.Get() && now - d.clickTime < kClickInterval)
            ++d.clickCount;
        else
            d.clickCount = 1;
        d.clickTime = now;
        d.pointerPress = press;
        d.rawPointerPress = over;
        // Chosen now and kept, so a drag stays with this object wherever the pointer goes.
        d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = d.pointerDrag.Get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
            if (!live()) return;
        }
    }

    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
        if (!live()) return;
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // Settled before OnEndDrag runs. The release must be over the object that took the press,
        // and a drag by another object has already cleared eligibleForClick in ProcessDrag. An
        // object that was itself dragged can still be clicked.
        const bool click = d.pointerPress && d.pointerPress.Get() == clickHandler && d.eligibleForClick;
        if (d.dragging && d.pointerDrag) {
            ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag);
            if (!live()) return;
        }
        if (click) {
            ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress.Get(), d,
                                                         &IPointerClickHandler::OnPointerClick);
            if (!live()) return;
        }
        // Cleared only now, since the up, end-drag and click handlers are given this data.
        d.eligibleForClick = false;
        d.lastPress = d.pointerPress;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        d.dragging = false;
        d.pointerDrag = nullptr;
        // A lifted finger leaves what it was over; the mouse stays.
        if (!hover) {
            HandleEnterExit(d, nullptr);
            return;
        }
    }

    HandleEnterExit(d, over);
    // A release has already ended the drag above, so it must not be processed again.
    if (!live() || released) return;
    ProcessDrag(d);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    if (!d.pointerDrag || !d.IsPointerMoving()) return;
    if (!d.dragging && ShouldStartDrag(d.pressPosition, d.position, pixelDragThreshold, d.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(), d, &IBeginDragHandler::OnBeginDrag);
        if (!IsActiveAndEnabled()) return;
        // Set after OnBeginDrag, so that handler still sees dragging as false; OnDrag follows in
        // the same pass.
        d.dragging = true;
    }
    if (!d.dragging) return;
    // Another object takes the drag: the press ends here, without a click.
    if (d.pointerPress.Get() != d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
        if (!IsActiveAndEnabled()) return;
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), d, &IDragHandler::OnDrag);
}

// Sends exit events from the old object up to the first shared parent, then enter events from the
// new object up to it. Moving from A to B under one panel, A gets exit and B gets enter, while the
// panel gets neither.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* enter) {
    GameObject* current = d.pointerEnter.Get();
    if (!enter || !current) {
        // Walks a copy, as the record is emptied before the handlers run.
        auto hovered = d.hovered;
        d.hovered.clear();
        d.pointerEnter = nullptr;
        for (const Ref<GameObject>& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), d, &IPointerExitHandler::OnPointerExit);
            if (!IsActiveAndEnabled()) return;
        }
        if (!enter) return;
        current = nullptr;
    }
    if (current == enter) return;
    GameObject* common = nullptr;
    for (GameObject* g = current; g && !common; g = g->ParentObject())
        if (enter->GetTransform()->IsChildOf(g->GetTransform())) common = g;
    for (GameObject* g = current; g && g != common; g = g->ParentObject()) {
        d.hovered.erase(std::remove_if(d.hovered.begin(), d.hovered.end(),
                                       [g](const Ref<GameObject>& h) { return !h || h.Get() == g; }),
                        d.hovered.end());
        ExecuteEvents::Execute<IPointerExitHandler>(g, d, &IPointerExitHandler::OnPointerExit);
        if (!IsActiveAndEnabled()) return;
    }
    d.pointerEnter = enter;
    // The chain is collected and stored in hovered before the enter handlers run, so a handler
    // that changes the hierarchy does not alter who is told.
    std::vector<GameObject*> chain;
    for (GameObject* g = enter; g && g != common; g = g->ParentObject()) chain.push_back(g);
    for (GameObject* g : chain) d.hovered.emplace_back(g);
    for (GameObject* g : chain) {
        ExecuteEvents::Execute<IPointerEnterHandler>(g, d, &IPointerEnterHandler::OnPointerEnter);
        if (!IsActiveAndEnabled()) return;
    }
}

}  // namespace engine
