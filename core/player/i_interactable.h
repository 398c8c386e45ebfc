#pragma once

#include "engine/util/math.h"

namespace kitchen {

// A stage tool that takes the game screen's pointer events (screen positions).
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void PointerDown(const engine::Vector3& position) = 0;
    virtual void Drag(const engine::Vector3& position) = 0;
    virtual void PointerUp(const engine::Vector3& position) = 0;
};

}  // namespace kitchen
