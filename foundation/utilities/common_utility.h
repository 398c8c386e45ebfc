#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/geometry/common_utility_geometry.h"

namespace kitchen {

// The game's static toolbox; the geometry, ballistics and steering
// operations come from CommonUtilityGeometry.
struct CommonUtility : CommonUtilityGeometry {
    CommonUtility() = delete;

    // The number of digits of intValue in base value (1000 and 10 give 4);
    // 0 for value 0 or intValue <= 0, intValue itself for value 1 or -1.
    static int GetCapacity(int intValue, int value);
    // True when the engine's value draw is at least 0.5.
    static bool RandomBool();

    // Destroys (at the end of the frame) the object of every direct child.
    static void DestroyAllChildren(engine::Transform* parent);
    // Destroys the object of every active T on parent and below it, the
    // parent's own object included when it has one.
    template <class T>
    static void DestroyAllChildren(engine::Transform* parent) {
        if (!parent) return;
        for (T* c : parent->GetGameObject()->GetComponentsInChildren<T>(false)) engine::Destroy(c->GetGameObject());
    }
    // The Ts in parent's subtree whose transform is a direct child of parent,
    // in search order.
    template <class T>
    static std::vector<T*> GetFirstLevelChildren(engine::Transform* parent, bool includeInactive) {
        std::vector<T*> out;
        if (!parent) return out;
        for (T* c : parent->GetGameObject()->GetComponentsInChildren<T>(includeInactive))
            if (c->GetTransform()->GetParent() == parent) out.push_back(c);
        return out;
    }
};

}  // namespace kitchen
