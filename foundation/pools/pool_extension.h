#pragma once

#include "engine/core/game_object.h"

namespace kitchen::OstrelPoolManager {

struct PoolExtension {
    PoolExtension() = delete;

    // Gives a pooled object back to its pool; destroys an object that came
    // from no pool. Every owner of a pooled object lets go of it this way.
    static void ReturnToPoolOrDestroy(engine::GameObject* gameObject);
};

}  // namespace kitchen::OstrelPoolManager
