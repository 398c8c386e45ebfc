/*
 * Shuffles the children first and then positions them by sibling index, so the layout follows the
 * random order. A row or column count of zero or less ends the work after the shuffle, and
 * children beyond rows * columns get no new position.
 */
#include "foundation/spatial/grid_group.h"

#include "engine/util/random.h"

namespace kitchen {

void GridGroup::CalculateGrid() {
    engine::Transform* self = GetTransform();
    for (int i = 0; i < self->GetChildCount(); ++i) childs.emplace_back(self->GetChild(i));
    MixAll();
    const int rows = heightCellsCount;
    const int columns = widthCellsCount;
    if (rows <= 0 || columns <= 0) return;
    // Centre of the first cell: with 2 rows, cell height 1 and spacing 0.2, top is 1.3 - 0.2 - 0.5
    // = 0.6, so the rows land at 0.6 and -0.6.
    const float top = (cellSize.y * rows + spacing.y * (rows + 1)) / 2.0f - spacing.y - cellSize.y / 2.0f;
    const float left = spacing.x + cellSize.x / 2.0f - (cellSize.x * columns + spacing.x * (columns + 1)) / 2.0f;
    const int count = self->GetChildCount();
    for (int index = 0; index < count && index < rows * columns; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        self->GetChild(index)->SetLocalPosition(engine::Vector3(left + column * (spacing.x + cellSize.x), 0.0f,
                                                                top - row * (spacing.y + cellSize.y)));
    }
}

void GridGroup::MixAll() {
    for (const auto& child : childs)
        if (child) child->SetParent(nullptr, true);
    std::vector<engine::Ref<engine::Transform>> left = childs;
    // Emptied so that a later CalculateGrid does not collect the same children twice.
    childs.clear();
    while (!left.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(left.size()));
        if (engine::Transform* child = left[index].Get()) child->SetParent(GetTransform(), true);
        left.erase(left.begin() + index);
    }
}

}  // namespace kitchen
