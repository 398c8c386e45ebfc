/*
 * Each frame the touches, or the mouse where touch is not supported, become Began, Moved and Ended
 * phases. Handle casts one ray for each phase and calls the touch handlers of the objects it hits.
 * A drag handler found on Began is kept together with its hit, and later phases reach it through
 * that reference and not through the new hits. Awake has to run first, for without the camera or a
 * hit buffer nothing is delivered.
 */
#include "foundation/input/custom_physics_raycaster.h"

#include <algorithm>
#include <span>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace kitchen {

void CustomPhysicsRaycaster::Awake() {
    cachedCamera = GetComponent<engine::Camera>();
    // The buffer gets its size once, here; a later change of maxRayIntersections alters the
    // touches handled per frame but not the hits per ray. A negative value gives an empty buffer,
    // and Handle then returns at once.
    raycastHits.assign(static_cast<size_t>(std::max(0, maxRayIntersections)), engine::RaycastHit{});
}

void CustomPhysicsRaycaster::Update() {
    if (engine::EventSystem* events = engine::EventSystem::Current(); events && events->IsPointerOverGameObject())
        return;
    if (!cachedCamera) return;
    if (engine::Input::TouchSupported()) {
        // With three fingers down and a limit of 1, only touch 0 is handled.
        const int count = std::min(engine::Input::TouchCount(), maxRayIntersections);
        for (int i = 0; i < count; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            switch (touch.phase) {
                case engine::TouchPhase::Began: Handle(touch.position, Phase::Began); break;
                case engine::TouchPhase::Moved: Handle(touch.position, Phase::Moved); break;
                case engine::TouchPhase::Ended: Handle(touch.position, Phase::Ended); break;
                default: break;
            }
        }
        return;
    }
    const engine::Vector3 mouse = engine::Input::MousePosition();
    const engine::Vector2 position(mouse.x, mouse.y);
    // Separate tests, so one frame can deliver more than one phase, in this order. A mouse held
    // still sends Moved every frame, whereas a touch sends it only in its Moved phase.
    if (engine::Input::GetMouseButtonDown(0)) Handle(position, Phase::Began);
    if (engine::Input::GetMouseButton(0)) Handle(position, Phase::Moved);
    if (engine::Input::GetMouseButtonUp(0)) Handle(position, Phase::Ended);
}

InputInfo CustomPhysicsRaycaster::Info(const engine::Vector2& position, const engine::RaycastHit& hit) const {
    return InputInfo{cachedCamera, position, hit};
}

void CustomPhysicsRaycaster::Handle(const engine::Vector2& position, Phase phase) {
    engine::Camera* camera = cachedCamera.Get();
    if (!camera || raycastHits.empty()) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(position, 0.0f));
    // Writes at most as many hits as the buffer holds and returns their number; entries past count
    // may be left from earlier casts, so only the first count are copied.
    const int count = engine::Physics::RaycastNonAlloc(ray, std::span<engine::RaycastHit>(raycastHits), maxDistance,
                                                       eventMask);
    // Handlers may change the scene; they see the hits of this cast.
    const std::vector<engine::RaycastHit> hits(raycastHits.begin(), raycastHits.begin() + count);
    for (const engine::RaycastHit& hit : hits) {
        // Looked up for each hit in turn, because a handler called for an earlier hit may have
        // destroyed this collider.
        engine::Collider* collider = hit.collider.Get();
        if (!collider) continue;
        engine::GameObject* go = collider->GetGameObject();
        if (phase == Phase::Began) {
            if (auto* drag = go->GetComponent<IPointerDragHandler>()) {
                dragHandler = drag;
                dragHandlerHit = hit;
                drag->PointerBeginDrag(Info(position, hit));
            }
        }
        if (auto* touch = go->GetComponent<IPointerTouchHandler>()) {
            if (phase == Phase::Began) touch->PointerDown(Info(position, hit));
            else if (phase == Phase::Moved) touch->PointerMove(Info(position, hit));
            else touch->PointerUp(Info(position, hit));
        }
    }
    // Outside the loop over the hits, so the drag goes on when the ray has left the object or hits
    // nothing. The handler gets the present pointer position with the hit from the start of the
    // drag.
    if (IPointerDragHandler* drag = dragHandler.Get()) {
        if (phase == Phase::Moved) drag->PointerDrag(Info(position, dragHandlerHit));
        else if (phase == Phase::Ended) drag->PointerEndDrag(Info(position, dragHandlerHit));
    }
}

}  // namespace kitchen
