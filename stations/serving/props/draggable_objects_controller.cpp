/*
 * Turns pointer events into the lifting, carrying and dropping of one object at a time. A press
 * finds the object by a ray on its layer, and all three events then use the ray's meeting point
 * with a fixed horizontal plane as the object's target. SetLevel supplies the camera controller;
 * without one the main camera is used.
 */
#include "stations/serving/props/draggable_objects_controller.h"

#include <cmath>

#include "core/level/level.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace kitchen {

void DraggableObjectsController::Awake() {
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    _intersectionPlane = engine::Plane(up, up * underGroundDistance);
    _dragObjectsLayer = engine::LayerMask::NameToLayer(dragObjectsLayerName);
}

void DraggableObjectsController::SetLevel(Level* level) {
    _cachedLevel = level;
    _cachedCameraController = level ? level->GetCameraController() : nullptr;
}

engine::Camera* DraggableObjectsController::CurrentCamera() const {
    if (CameraController* controller = _cachedCameraController.Get())
        if (engine::Camera* camera = controller->CurrentCamera()) return camera;
    return engine::Camera::GetMain();
}

bool DraggableObjectsController::PointerOnPlane(engine::Vector3& point) const {
    engine::Camera* camera = CurrentCamera();
    if (!camera) return false;
    const engine::Ray ray = camera->PointerRay();
    const float facing = engine::math::Dot(ray.direction, _intersectionPlane.normal);
    // A ray almost parallel to the plane would meet it extremely far away or not at all.
    if (std::fabs(facing) < 1e-6f) return false;
    float enter = 0.0f;
    if (!_intersectionPlane.Raycast(ray, enter) || enter <= 0.0f) return false;
    point = ray.GetPoint(enter);
    return true;
}

void DraggableObjectsController::PointerDown(const engine::Vector3& /*position*/) {
    engine::Camera* camera = CurrentCamera();
    // A negative layer index cannot be shifted into the mask below.
    if (!camera || _dragObjectsLayer < 0) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->PointerRay(), hit, engine::Physics::Infinity, 1 << _dragObjectsLayer))
        return;
    // The component is sought on the rigidbody's object, as the collider that was hit may belong
    // to a child.
    engine::Rigidbody* body = hit.collider ? hit.collider->GetAttachedRigidbody() : nullptr;
    Draggable* draggable = body ? body->GetComponent<Draggable>() : nullptr;
    engine::Vector3 point;
    if (!draggable || !PointerOnPlane(point)) return;
    _currentDraggableObject = draggable;
    draggable->PointerDown(point);
    const engine::Vector3 at = draggable->GetTransform()->GetPosition();
    // The offset keeps the object from jumping sideways to the pointer. An object at (2, 0, 3)
    // gripped at (1.5, 5, 2) gets (0.5, 0, 1), so it rises straight up to (2, 5, 3).
    draggable->RaiseUp(raiseUpDuration, raiseUpCurve, engine::Vector3(at.x - point.x, 0.0f, at.z - point.z));
}

void DraggableObjectsController::Drag(const engine::Vector3& /*position*/) {
    Draggable* current = _currentDraggableObject.Get();
    engine::Vector3 point;
    if (current && PointerOnPlane(point)) current->Drag(point);
}

void DraggableObjectsController::PointerUp(const engine::Vector3& /*position*/) {
    Draggable* current = _currentDraggableObject.Get();
    engine::Vector3 point;
    // A release off the plane keeps the object following.
    if (!current || !PointerOnPlane(point)) return;
    // The last point is stored before Put ends the following.
    current->PointerUp(point);
    current->Put();
    _currentDraggableObject = nullptr;
}

}  // namespace kitchen
