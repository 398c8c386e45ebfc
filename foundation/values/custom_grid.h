#pragma once

#include <glm/vec2.hpp>

#include "engine/util/math.h"
#include "foundation/assets/base_object.h"

namespace kitchen {

// Authored grid data of a scene object: its size in cells, the cell size and
// how editing tools draw it.
class CustomGrid : public BaseObject {
public:
    glm::ivec2 size{0};
    engine::Color color;
    bool draw = false;
    glm::ivec2 cell{1, 1};

    const glm::ivec2& Size() const { return size; }
    void SetSize(const glm::ivec2& value) { size = value; }
};

}  // namespace kitchen
