#pragma once

#include <array>

#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace engine {

// The transform of a UI element: a rectangle placed against its parent's
// rectangle. Added with AddComponent<RectTransform>(), which replaces the
// object's plain Transform.
//
// Each axis is placed by two anchors (shares of the parent rectangle, 0 at
// its left/bottom edge, 1 at its right/top edge), a pivot (share of this
// rectangle that the position refers to), the anchored position (offset of
// the pivot from the anchor point) and the size delta (size beyond the
// distance between the anchors). The local position follows these values
// whenever they or the parent's rectangle change; setting the local position
// directly moves the anchored position instead. A parent that is not a
// RectTransform counts as an empty rectangle at its origin.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    const Vector2& GetAnchorMin() const;
    void SetAnchorMin(const Vector2& v);
    const Vector2& GetAnchorMax() const;
    void SetAnchorMax(const Vector2& v);
    // Both anchors at once.
    void SetAnchors(const Vector2& min, const Vector2& max);
    const Vector2& GetPivot() const;
    // Keeps the anchored position, so the rectangle moves around the pivot.
    void SetPivot(const Vector2& v);
    const Vector2& GetAnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    // The anchored position with the local z.
    Vector3 GetAnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    const Vector2& GetSizeDelta() const;
    void SetSizeDelta(const Vector2& v);

    // Corner offsets from the anchors: lower-left and upper-right. Setting
    // one keeps the other corner in place.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(const Vector2& v);

    // The rectangle in local space (its origin is the pivot).
    Rect GetRect() const;
    float GetWidth() const { return GetRect().width; }
    float GetHeight() const { return GetRect().height; }
    // Makes the rectangle this size along the axis, anchors unchanged.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners clockwise from the bottom-left: bottom-left, top-left,
    // top-right, bottom-right; local space, or world space.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // The rectangle of the parent this one is laid out against.
    Rect GetParentRect() const;

    // Places this rectangle from its layout values again (and its children).
    void ForceUpdateRectTransforms();

protected:
    void OnChanged() override;
    void OnParentChanged(bool worldPositionStays) override;

private:
    // A plain Transform replaced by this one kept its local position; until
    // first use the anchored position is taken from it.
    void Sync() const;
    Vector2 AnchorReference(const Rect& parent) const;
    // Writes the local position from the layout values; with children also
    // re-lays out the child rectangles when this rectangle changed.
    void ApplyLayout(bool children);
    void LayoutChildren();
    void AdoptLocalPosition();
    // Some rectangle's size or place in the tree changed: every remembered
    // rectangle is worked out again when next asked for.
    static void LayoutChanged();

    mutable Vector2 anchorMin_{0.5f, 0.5f};
    mutable Vector2 anchorMax_{0.5f, 0.5f};
    mutable Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    mutable Vector2 sizeDelta_{100.0f, 100.0f};
    // The local x and y last written by the layout, to tell a direct write.
    mutable Vector2 written_{0.0f, 0.0f};
    mutable bool synced_ = false;
    bool applying_ = false;
    // The rectangle as last worked out, for the layout generation and
    // parent it was worked out under.
    mutable Rect rect_{};
    mutable uint64_t rectGeneration_ = 0;
    mutable const Transform* rectParent_ = nullptr;
};

// The RectTransform of an object, or none when it has a plain Transform.
RectTransform* GetRectTransform(const GameObject* go);

}  // namespace engine
