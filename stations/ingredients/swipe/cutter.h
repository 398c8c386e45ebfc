#pragma once

#include "core/camera/camera_controller.h"
#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace kitchen {

// Draws a line while a finger is down and, when it lifts, slices the
// ingredient objects along the whole stroke; the pieces stay where the cut
// left them.
class Cutter : public engine::Component, public IInteractable {
public:
    // Authored.
    engine::Ref<engine::Material> lineMaterial;
    engine::Ref<engine::Collider> collider;
    engine::Ref<CameraController> cameraController;
    int raycastCount = 5;

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    bool IsDragging() const { return _isDragging; }
    // The stroke as drawn: viewport points from the press to the last drag.
    engine::Vector3 StartPoint() const { return _startPoint; }
    engine::Vector3 EndPoint() const { return _endPoint; }

protected:
    void Update() override;

private:
    engine::Vector3 _startPoint{0.0f};
    engine::Vector3 _endPoint{0.0f};
    engine::Vector3 _startRaycastPoint{0.0f};
    engine::Vector3 _endRaycastPoint{0.0f};
    bool _isDragging = false;
};

}  // namespace kitchen
