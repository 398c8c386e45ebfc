#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kitchen {

struct Vector2IntExtension {
    Vector2IntExtension() = delete;
    // A grid cell (x, y) on the ground plane: (x, 0, y).
    static glm::vec3 ToVector3(const glm::ivec2& v) {
        return {static_cast<float>(v.x), 0.0f, static_cast<float>(v.y)};
    }
};

}  // namespace kitchen
