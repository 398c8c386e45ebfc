/*
 * Builds a new scene object with the marker already attached and returns the marker.
 */
#include "foundation/scene/debug_gizmo_object.h"

#include "engine/core/game_object.h"

namespace kitchen {

DebugGizmoObject* DebugGizmoObject::Create() {
    return engine::GameObject::Create("GameObject")->AddComponent<DebugGizmoObject>();
}

}  // namespace kitchen
