#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "foundation/assets/base_object.h"

namespace kitchen {

// Shuffles its children when it starts and lays them out in a centred grid
// of cells on its local x-z plane, row by row from the top, left to right.
class GridGroup : public BaseObject {
public:
    // Authored: x across, y down the grid.
    engine::Vector2 cellSize{0.0f};
    engine::Vector2 spacing{0.0f};
    int widthCellsCount = 0;
    int heightCellsCount = 0;

    void CalculateGrid();
    // Gives the children of the working list a random sibling order.
    void MixAll();

protected:
    void Start() override { CalculateGrid(); }

private:
    std::vector<engine::Ref<engine::Transform>> childs;
};

}  // namespace kitchen
