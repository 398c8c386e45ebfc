#pragma once

#include "core/camera/camera_controller.h"
#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace kitchen {

// Slices ingredient objects while a finger moves across the screen, in
// short segments, and pushes the pieces of each cut apart.
class SwipeCut : public engine::Component, public IInteractable {
public:
    // Authored.
    engine::Ref<engine::Material> lineMaterial;
    engine::Ref<CameraController> cameraController;
    int raycastCount = 5;
    // Screen pixels a drag must cover to cut.
    float swipeThreshold = 20.0f;
    float force = 1.0f;

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& /*position*/) override {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 _startPoint{0.0f};
    engine::Vector3 _endPoint{0.0f};
    engine::Vector3 _startRaycastPoint{0.0f};
    engine::Vector3 _endRaycastPoint{0.0f};
    engine::Ref<engine::Component> _cachedLevel;
};

}  // namespace kitchen
