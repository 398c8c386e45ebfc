/*
 * Places the active child rectangles of a group by writing their anchors, size delta and anchored
 * position. Rebuild measures the children and lays them out along one axis, or hands over to
 * RebuildGrid when axis_ is 2. Both work with y down from the top-left corner and negate it on
 * writing. Enabling registers the group and lays it out at once; disabling only takes it off the
 * list, so the children stay where they are.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutGroup::OnEnable() {
    detail::RegistryAdd(detail::UI().layoutGroups, this);
    Rebuild();
}

void LayoutGroup::OnDisable() { detail::RegistryRemove(detail::UI().layoutGroups, this); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    // Children with a plain Transform or switched off themselves take up no slot and no spacing.
    for (Transform* child : GetTransform()->Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child); rt && rt->GetGameObject()->ActiveSelf()) out.push_back(rt);
    return out;
}

void LayoutGroup::Rebuild() {
    const RectTransform* self = GetRectTransform(GetGameObject());
    if (!self) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    if (axis_ == 2) return RebuildGrid(children);
    const Rect r = self->GetRect();
    const int along = axis_;
    const int across = 1 - axis_;
    const Vector2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);

    std::vector<Vector2> sizes;
    // n children have n - 1 gaps; the return on an empty list above keeps size() - 1 from wrapping
    // around.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        const Rect cr = c->GetRect();
        // Sizes are taken before any child is touched, because moving the anchors of a stretched
        // child changes its size.
        sizes.emplace_back(cr.width, cr.height);
        total += sizes.back()[along];
    }
    // Alignment as a share of the free space: 0, 0.5 or 1 per axis (x from
    // the left, y from the top).
    const int a = static_cast<int>(childAlignment);
    // MiddleRight is 5: 5 % 3 = 2 gives x share 1, and 5 / 3 = 1 in whole numbers gives y share
    // 0.5.
    const Vector2 share((a % 3) * 0.5f, (a / 3) * 0.5f);
    // Free space may be negative: 140 units of children centred in 100 start at -20 and stick out
    // equally at both ends.
    float cursor = share[along] * (inner[along] - total);

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        const Vector2 size = sizes[i];
        // Offset of the child's top-left corner from the group's inner
        // top-left corner, x right and y down.
        Vector2 offset(0.0f);
        offset[along] = cursor;
        offset[across] = share[across] * (inner[across] - size[across]);
        cursor += size[along] + spacing;

        const Vector2 corner(0.0f, 1.0f);
        // With both anchors on one point the size delta is the whole size. Comparing first avoids
        // a setter's re-layout of everything below the child.
        if (c->GetAnchorMin() != corner || c->GetAnchorMax() != corner) c->SetAnchors(corner, corner);
        if (c->GetSizeDelta() != size) c->SetSizeDelta(size);
        const Vector2 pivot = c->GetPivot();
        // The anchored position refers to the pivot: a 40 by 20 child at offset 0 with a centred
        // pivot and no padding gets (20, -10).
        const Vector2 anchored(padding.left + offset.x + size.x * pivot.x,
                               -(padding.top + offset.y) - size.y * (1.0f - pivot.y));
        if (c->GetAnchoredPosition() != anchored) c->SetAnchoredPosition(anchored);
    }
}

void LayoutGroup::RebuildGrid(const std::vector<RectTransform*>& children) {
    const RectTransform* self = GetRectTransform(GetGameObject());
    const Rect r = self->GetRect();
    const Vector2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
    // Rebuild has already made sure that self exists and the list is not empty.
    const Rect first = children.front()->GetRect();
    const Vector2 size(first.width, first.height);
    const int columns = constraintCount_ < 1 ? 1 : constraintCount_;
    const int count = static_cast<int>(children.size());
    const int used = count < columns ? count : columns;
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 block(size.x * used + spacing * (used - 1), size.y * rows + rowSpacing_ * (rows - 1));
    const int a = static_cast<int>(childAlignment);
    const Vector2 start((a % 3) * 0.5f * (inner.x - block.x), (a / 3) * 0.5f * (inner.y - block.y));
    for (int i = 0; i < count; ++i) {
        RectTransform* c = children[static_cast<size_t>(i)];
        const Vector2 offset(start.x + (i % columns) * (size.x + spacing), start.y + (i / columns) * (size.y + rowSpacing_));
        const Vector2 corner(0.0f, 1.0f);
        if (c->GetAnchorMin() != corner || c->GetAnchorMax() != corner) c->SetAnchors(corner, corner);
        if (c->GetSizeDelta() != size) c->SetSizeDelta(size);
        const Vector2 pivot = c->GetPivot();
        const Vector2 anchored(padding.left + offset.x + size.x * pivot.x,
                               -(padding.top + offset.y) - size.y * (1.0f - pivot.y));
        if (c->GetAnchoredPosition() != anchored) c->SetAnchoredPosition(anchored);
    }
}

}  // namespace engine
