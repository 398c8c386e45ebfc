#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Where children sit inside the free space of a layout group.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Places its active child rectangles in a row or a column, each keeping its
// own size. Children are anchored to the group's top-left corner. Layout is
// applied when the group is enabled, on Rebuild and at the end of every
// frame.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Space between neighbouring children.
    float spacing = 0.0f;

    // Places the children now.
    void Rebuild();

protected:
    // 0: a row (left to right), 1: a column (top to bottom), 2: a grid.
    explicit LayoutGroup(int axis) : axis_(axis) {}

    void OnEnable() override;
    void OnDisable() override;

    // Grids: cells per row (at least 1) and the space between rows.
    int constraintCount_ = 1;
    float rowSpacing_ = 0.0f;

private:
    std::vector<RectTransform*> LayoutChildren() const;
    void RebuildGrid(const std::vector<RectTransform*>& children);
    int axis_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

// Children of the first child's size in rows of columns cells, left to
// right and then top to bottom; the block is aligned as a whole.
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() : LayoutGroup(2) {}
    void SetColumns(int columns) { constraintCount_ = columns < 1 ? 1 : columns; }
    int Columns() const { return constraintCount_; }
    void SetRowSpacing(float value) { rowSpacing_ = value; }
};

}  // namespace engine
