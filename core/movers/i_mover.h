#pragma once

#include "core/movers/restrictive_area.h"
#include "engine/core/game_object.h"
#include "engine/util/math.h"

namespace kitchen {

// A component that slides a hand-held tool under the player's finger.
// Pointer positions are screen positions; the ground point comes from the
// engine's current pointer.
class IMover {
public:
    virtual ~IMover() = default;
    virtual engine::GameObject* SceneObject() const = 0;
    virtual engine::Vector3 StartDragPosition() const = 0;
    virtual engine::Vector3 PreviousTouchPosition() const = 0;
    virtual engine::Vector3 InputDelta() const = 0;
    virtual kitchen::RestrictiveArea& RestrictiveArea() = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual void PointerDown(const engine::Vector3& position) = 0;
    virtual void Drag(const engine::Vector3& position) = 0;
    virtual void PointerUp(const engine::Vector3& position) = 0;
};

}  // namespace kitchen
