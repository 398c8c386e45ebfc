/*
 * Cuts while the finger is still moving: a drag far enough from the previous one goes to StrokeCut
 * as a short segment of its own, and the resulting pieces are pushed apart and moved under the
 * level. PointerDown sets the points from which the first drag is measured. Without a camera,
 * drags still move the stored points but cut nothing.
 */
#include "stations/ingredients/swipe/swipe_cut.h"

#include "core/level/i_level.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "stations/ingredients/swipe/stroke_cut.h"

namespace kitchen {

namespace {

engine::Camera* CurrentCamera(const engine::Ref<CameraController>& controller) {
    return controller ? controller->CurrentCamera() : nullptr;
}

engine::Vector3 Viewport(const engine::Ref<CameraController>& controller, const engine::Vector3& p) {
    engine::Camera* camera = CurrentCamera(controller);
    return camera ? camera->ScreenToViewportPoint(p) : p;
}

}  // namespace

void SwipeCut::Start() {
    _cachedLevel = dynamic_cast<engine::Component*>(engine::FindObjectOfType<ILevel>());
}

void SwipeCut::Update() {
    if (engine::Camera* camera = CurrentCamera(cameraController))
        GetTransform()->SetPositionAndRotation(camera->GetTransform()->GetPosition(),
                                               camera->GetTransform()->GetRotation());
}

void SwipeCut::PointerDown(const engine::Vector3& position) {
    _startRaycastPoint = position;
    _startPoint = Viewport(cameraController, position);
    // A new stroke starts here: never a cut along the line back to the last one.
    _endRaycastPoint = position;
    _endPoint = _startPoint;
}

void SwipeCut::Drag(const engine::Vector3& position) {
    engine::Camera* camera = CurrentCamera(cameraController);
    // The distance runs from the previous drag, not from the press: at a threshold of 20, two
    // moves of 15 cut nothing, while one of 30 cuts.
    if (camera && glm::distance(position, _endRaycastPoint) >= swipeThreshold) {
        ILevel* level = dynamic_cast<ILevel*>(_cachedLevel.Get());
        for (const StrokeCutResult& cut : StrokeCut(*camera, position, _endRaycastPoint, raycastCount)) {
            // The pieces fly apart along the plane that split them, each by
            // the same change of speed.
            float sign = 1.0f;
            for (Cuttable* piece : cut.pieces) {
                if (!piece) continue;
                // Scaling by mass cancels it out: with force 1, a body of mass 2 gets an impulse
                // of 2 and so a speed change of 1. The sign flips even after a piece without a
                // body, so neighbours in the list are pushed opposite ways.
                if (engine::Rigidbody* body = piece->CachedRigidbody())
                    body->AddForce(cut.plane.normal * force * sign * body->GetMass(), engine::ForceMode::Impulse);
                sign = -sign;
                piece->GetTransform()->SetParent(level ? level->LevelTransform() : nullptr, true);
            }
        }
    }
    _endRaycastPoint = position;
    _endPoint = Viewport(cameraController, position);
}

}  // namespace kitchen
