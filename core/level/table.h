#pragma once

#include "engine/core/component.h"

namespace kitchen {

// Marks a table model of the row a level stands on, with its length along the row.
class Table : public engine::Component {
public:
    float width = 10.0f;

    float Width() const { return width; }
};

}  // namespace kitchen
