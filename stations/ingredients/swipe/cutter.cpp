/*
 * Records a finger stroke as screen points, which feed the rays of the cut, and as viewport
 * points, which the accessors give out. Press and drag do no more than store points; the release
 * hands the whole stroke to StrokeCut. Without a current camera the raw screen point is stored as
 * the viewport one, and the release cuts nothing.
 */
#include "stations/ingredients/swipe/cutter.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "stations/ingredients/swipe/stroke_cut.h"

namespace kitchen {

void Cutter::Update() {
    if (engine::Camera* camera = cameraController ? cameraController->CurrentCamera() : nullptr)
        GetTransform()->SetPositionAndRotation(camera->GetTransform()->GetPosition(),
                                               camera->GetTransform()->GetRotation());
}

void Cutter::PointerDown(const engine::Vector3& position) {
    _isDragging = true;
    _startRaycastPoint = position;
    // A press starts a new stroke where it is pressed.
    _endRaycastPoint = position;
    engine::Camera* camera = cameraController ? cameraController->CurrentCamera() : nullptr;
    _startPoint = camera ? camera->ScreenToViewportPoint(position) : position;
    _endPoint = _startPoint;
}

void Cutter::Drag(const engine::Vector3& position) {
    _endRaycastPoint = position;
    engine::Camera* camera = cameraController ? cameraController->CurrentCamera() : nullptr;
    _endPoint = camera ? camera->ScreenToViewportPoint(position) : position;
}

// The release position is not read: the stroke ends at the last drag, or at the press if there was
// none.
void Cutter::PointerUp(const engine::Vector3& /*position*/) {
    _isDragging = false;
    if (engine::Camera* camera = cameraController ? cameraController->CurrentCamera() : nullptr)
        StrokeCut(*camera, _startRaycastPoint, _endRaycastPoint, raycastCount);
}

}  // namespace kitchen
