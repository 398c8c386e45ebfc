/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position,
 * and turns direct writes of the local position back into an anchored position. Setters sync,
 * store the value and mostly go through ApplyLayout, which moves this transform and, where sizes
 * may change, its child rectangles. GetRect remembers its result under one generation counter
 * shared by all rectangles. written_ and applying_ separate the layout's own writes from outside
 * ones.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {
// Bumped by every change that can alter a rectangle's size: its own layout
// values, a parent's, or the tree.
uint64_t g_layoutGeneration = 1;
}  // namespace

void RectTransform::LayoutChanged() { ++g_layoutGeneration; }

// A new transform can get the address of a destroyed one, which the rectParent_ comparison could
// not notice; the new generation makes remembered rectangles stale.
RectTransform::RectTransform() { LayoutChanged(); }
RectTransform::~RectTransform() { LayoutChanged(); }

// The remembered rectangle is not copied: its generation starts at 0 while the counter starts at
// 1, so the copy works out its own.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      written_(other.written_),
      synced_(other.synced_) {
    LayoutChanged();
}

void RectTransform::Sync() const {
    if (synced_) return;
    synced_ = true;
    const Vector3& local = GetLocalPosition();
    written_ = Vector2(local.x, local.y);
    anchoredPosition_ = written_ - AnchorReference(GetParentRect());
}

Rect RectTransform::GetParentRect() const {
    if (auto* parent = dynamic_cast<const RectTransform*>(GetParent())) return parent->GetRect();
    return Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 size(parent.width, parent.height);
    // The pivot picks a point between the anchors: for a parent 200 wide from x = -100, anchors
    // 0.25 and 0.75 with pivot 0.5 give share 0.5, so the reference x is 0.
    const Vector2 share = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return Vector2(parent.x, parent.y) + size * share;
}

Rect RectTransform::GetRect() const {
    Sync();
    if (rectGeneration_ == g_layoutGeneration && rectParent_ == GetParent()) return rect_;
    const Rect parent = GetParentRect();
    // Stretched over a parent 200 wide (anchors 0 and 1), a size delta of -20 gives width 180, and
    // pivot 0.5 puts the left edge at -90.
    const Vector2 size = Vector2(parent.width, parent.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectGeneration_ = g_layoutGeneration;
    rectParent_ = GetParent();
    return rect_;
}

void RectTransform::ApplyLayout(bool children) {
    Sync();
    // Must come before the children are laid out, or they would read this rectangle's old
    // remembered size. A pure move skips it, since the rectangle is relative to the pivot.
    if (children) LayoutChanged();
    const Vector2 xy = AnchorReference(GetParentRect()) + anchoredPosition_;
    written_ = xy;
    const Vector3 local = GetLocalPosition();
    if (local.x != xy.x || local.y != xy.y) {
        // Keeps OnChanged from taking this write for a direct one.
        applying_ = true;
        SetLocalPosition(Vector3(xy, local.z));
        applying_ = false;
    }
    if (children) LayoutChildren();
}

void RectTransform::LayoutChildren() {
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ApplyLayout(true);
}

void RectTransform::AdoptLocalPosition() {
    const Vector3& local = GetLocalPosition();
    written_ = Vector2(local.x, local.y);
    anchoredPosition_ = written_ - AnchorReference(GetParentRect());
}

void RectTransform::OnChanged() {
    if (applying_) return;
    Sync();
    const Vector3& local = GetLocalPosition();
    // Equal x and y mean something else changed, such as z, so the anchored position stands.
    if (local.x != written_.x || local.y != written_.y) AdoptLocalPosition();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    LayoutChanged();
    Sync();
    // Either the local position is kept and the anchored position follows from the new parent, or
    // the other way round. Children are laid out in both cases, as a stretched rectangle may have
    // a new size.
    if (worldPositionStays) {
        AdoptLocalPosition();
        LayoutChildren();
    } else {
        ApplyLayout(true);
    }
}

void RectTransform::ForceUpdateRectTransforms() { ApplyLayout(true); }

const Vector2& RectTransform::GetAnchorMin() const {
    Sync();
    return anchorMin_;
}
void RectTransform::SetAnchorMin(const Vector2& v) {
    Sync();
    anchorMin_ = v;
    ApplyLayout(true);
}
const Vector2& RectTransform::GetAnchorMax() const {
    Sync();
    return anchorMax_;
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    Sync();
    anchorMax_ = v;
    ApplyLayout(true);
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout(true);
}
const Vector2& RectTransform::GetPivot() const {
    Sync();
    return pivot_;
}
void RectTransform::SetPivot(const Vector2& v) {
    Sync();
    pivot_ = v;
    ApplyLayout(true);
}
const Vector2& RectTransform::GetAnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    Sync();
    anchoredPosition_ = v;
    ApplyLayout(false);
}
Vector3 RectTransform::GetAnchoredPosition3D() const {
    Sync();
    return Vector3(anchoredPosition_, GetLocalPosition().z);
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Sync();
    anchoredPosition_ = Vector2(v.x, v.y);
    // Writes the position here because ApplyLayout would keep the old z.
    const Vector2 xy = AnchorReference(GetParentRect()) + anchoredPosition_;
    written_ = xy;
    applying_ = true;
    SetLocalPosition(Vector3(xy, v.z));
    applying_ = false;
}
const Vector2& RectTransform::GetSizeDelta() const {
    Sync();
    return sizeDelta_;
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    Sync();
    sizeDelta_ = v;
    ApplyLayout(true);
}

Vector2 RectTransform::GetOffsetMin() const {
    Sync();
    return anchoredPosition_ - sizeDelta_ * pivot_;
}
void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - GetOffsetMin();
    sizeDelta_ -= offset;
    // Moving the left offset from -50 to -30 at width 100 and pivot 0.5 gives width 80 and
    // anchored x 10, so the right offset stays 50.
    anchoredPosition_ += offset * (Vector2(1.0f) - pivot_);
    ApplyLayout(true);
}
Vector2 RectTransform::GetOffsetMax() const {
    Sync();
    return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_);
}
void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - GetOffsetMax();
    sizeDelta_ += offset;
    // Moving the pivot by its share of the growth leaves the lower-left corner in place.
    anchoredPosition_ += offset * pivot_;
    ApplyLayout(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const int i = static_cast<int>(axis);
    const Rect parent = GetParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    // For size 150 in a parent 200 wide with anchors 0 and 1, the size delta becomes -50.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    ApplyLayout(true);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = GetRect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Matrix4x4 m = LocalToWorldMatrix();
    // w = 1 makes the matrix apply its translation too.
    for (Vector3& c : corners) c = Vector3(m * Vector4(c, 1.0f));
}

RectTransform* GetRectTransform(const GameObject* go) {
    return go ? dynamic_cast<RectTransform*>(go->GetTransform()) : nullptr;
}

}  // namespace engine
