#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/transform.h"

namespace kitchen {

// The way a container is carried to the receiver's pouring point: through
// the points of a curved carry first when asked; points not authored are
// left out.
inline std::vector<engine::Transform*> HandOverPath(bool curved,
                                                    std::initializer_list<engine::Transform*> through,
                                                    engine::Transform* to) {
    std::vector<engine::Transform*> path;
    if (curved) path.assign(through);
    path.push_back(to);
    std::erase(path, nullptr);
    return path;
}

}  // namespace kitchen
