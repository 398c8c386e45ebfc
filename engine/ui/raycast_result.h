#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/util/math.h"

namespace engine {

// One hit of a pointer raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The raycaster that found it.
    Ref<GraphicRaycaster> module;
    // Distance from the event camera (0 for overlays).
    float distance = 0.0f;
    // The root canvas's sortingOrder, and the draw index inside it.
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
