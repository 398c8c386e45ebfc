#pragma once

#include <string>

#include "core/camera/camera_controller.h"
#include "core/player/i_interactable.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/util/math.h"
#include "stations/serving/props/draggable.h"
#include "stations/serving/props/i_level_object.h"

namespace kitchen {

// Lets the player pick draggable objects of its layer with the pointer,
// carry them over a horizontal plane underGroundDistance up and put them
// down where the pointer is lifted.
class DraggableObjectsController : public engine::Component, public IInteractable, public ILevelObject {
public:
    float underGroundDistance = 5.0f;
    std::string dragObjectsLayerName;
    float raiseUpDuration = 1.0f;
    engine::AnimationCurve raiseUpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    Draggable* CurrentDraggableObject() const { return _currentDraggableObject.Get(); }

    // The position arguments are not used: the pointer is read as it stands.
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;
    void SetLevel(Level* level) override;

protected:
    void Awake() override;

private:
    // Where the pointer's ray meets the drag plane ahead of the camera.
    bool PointerOnPlane(engine::Vector3& point) const;
    engine::Camera* CurrentCamera() const;

    engine::Plane _intersectionPlane;
    engine::Ref<Draggable> _currentDraggableObject;
    engine::Ref<engine::Component> _cachedLevel;
    engine::Ref<CameraController> _cachedCameraController;
    int _dragObjectsLayer = -1;
};

}  // namespace kitchen
