#pragma once

#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/util/math.h"

namespace kitchen {

// One pointer's ray into the scene: the camera it was cast from, the
// pointer's screen position in pixels and what the ray hit.
struct InputInfo {
    engine::Ref<engine::Camera> camera;
    engine::Vector2 position{0.0f};
    engine::RaycastHit raycastHit;
};

// A 3D object that takes touches through CustomPhysicsRaycaster.
class IPointerTouchHandler {
public:
    virtual ~IPointerTouchHandler() = default;
    virtual void PointerDown(const InputInfo& info) = 0;
    virtual void PointerMove(const InputInfo& info) = 0;
    virtual void PointerUp(const InputInfo& info) = 0;
};

// A 3D object that takes the drag of the press that hit it.
class IPointerDragHandler {
public:
    virtual ~IPointerDragHandler() = default;
    virtual void PointerBeginDrag(const InputInfo& info) = 0;
    virtual void PointerDrag(const InputInfo& info) = 0;
    virtual void PointerEndDrag(const InputInfo& info) = 0;
};

}  // namespace kitchen
