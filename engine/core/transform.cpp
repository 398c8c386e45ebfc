/*
 * Derives world poses from local ones and edits the parent and child links. The local position,
 * rotation and scale are the source; the world matrix, its inverse and the world rotation are
 * caches. MarkWorldStale invalidates them down the tree, and a read rebuilds them by first asking
 * the parent, up to the nearest fresh ancestor. World setters convert their value into the
 * parent's space and hand it to the local setters.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/util/log.h"
#include "engine/util/math.h"

namespace engine {

// A copy keeps the local pose; the hierarchy is rebuilt by the cloner.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

glm::vec3 Transform::GetLocalEulerAngles() const { return math::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }

void Transform::MarkWorldStale() {
    // Stopping here relies on a rule: below a stale transform everything is stale. It holds
    // because ComputeWorld refreshes the parents before it clears its own flag.
    if (worldStale_) return;
    worldStale_ = inverseStale_ = true;
    for (Transform* c : children_) c->MarkWorldStale();
}

void Transform::ComputeWorld() const {
    // Applied right to left: scale, rotate, translate. With scale 2 and position (1,0,0), the
    // local point (1,0,0) lands on (3,0,0).
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(glm::mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->LocalToWorldMatrix() * m : m;
    // Combined from quaternions rather than read out of the matrix, which scale can skew.
    worldRotation_ = parent_ ? parent_->GetRotation() * localRotation_ : localRotation_;
    worldStale_ = false;
    inverseStale_ = true;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    if (worldStale_) ComputeWorld();
    return world_;
}
glm::mat4 Transform::WorldToLocalMatrix() const {
    if (worldStale_ || inverseStale_) {
        // LocalToWorldMatrix may run ComputeWorld, which sets inverseStale_ again, so the flag is
        // cleared only afterwards.
        worldInverse_ = glm::inverse(LocalToWorldMatrix());
        inverseStale_ = false;
    }
    return worldInverse_;
}

glm::vec3 Transform::GetPosition() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
void Transform::SetPosition(const glm::vec3& p) {
    // Under an unrotated, unscaled parent at (5,0,0), world (7,0,0) becomes local (2,0,0).
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
glm::quat Transform::GetRotation() const {
    if (worldStale_) ComputeWorld();
    return worldRotation_;
}
void Transform::SetRotation(const glm::quat& q) {
    // Solves parent * local = q for local.
    SetLocalRotation(parent_ ? glm::inverse(parent_->GetRotation()) * q : q);
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}
glm::vec3 Transform::GetEulerAngles() const { return math::EulerAngles(GetRotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(math::Euler(degrees)); }

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
glm::vec3 Transform::GetLossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

glm::vec3 Transform::Forward() const { return GetRotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return GetRotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return GetRotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    // A w of 1 lets the translation apply; the vector versions pass 0 to leave it out.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Uses rotation alone, so the length is kept, whereas TransformVector also scales.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return GetRotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(GetRotation()) * d; }
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned by the rotation but not scaled, so its length stays in world units.
    SetPosition(GetPosition() + (worldSpace ? delta : TransformDirection(delta)));
}
void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat q = math::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(q * GetRotation());
    else
        SetLocalRotation(localRotation_ * q);
}
void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 dir = target - GetPosition();
    // Too close to the target there is no usable direction, so the rotation is left alone.
    if (glm::length(dir) < 1e-5f) return;
    SetRotation(math::LookRotation(dir, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    if (parent && parent->GetGameObject() && parent->GetGameObject()->LifeToken().expired()) {
        // Its memory goes at the end of the frame; the child would keep a freed parent.
        Log::Error("Can't parent " + GetName() + " to a destroyed object");
        return;
    }
    // Everything read here depends on the old parent, so it must be taken before the links change.
    // The active state and scene are handed to the game object at the end.
    const glm::vec3 pos = GetPosition();
    const glm::quat rot = GetRotation();
    const glm::vec3 scale = GetLossyScale();
    const bool wasActive = GetGameObject() && GetGameObject()->ActiveInHierarchy();
    Scene* scene = GetGameObject() ? GetGameObject()->GetScene() : nullptr;
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The cached world pose still reflects the old parent, for this transform and everything below
    // it.
    MarkWorldStale();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const glm::vec3 parentScale = parent_ ? parent_->GetLossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 3 gives local 2. On an axis where the parent's
        // scale is 0, the old world value is kept to avoid dividing by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    OnParentChanged(worldPositionStays);
    Changed();
    if (GetGameObject()) GetGameObject()->OnParentChanged(wasActive, scene);
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::find(c.begin(), c.end(), this));
    // Clamped after the erase, so the list no longer counts this child: among 4 siblings, index 10
    // becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}
// An index past any real child count, which the clamp turns into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// The walk starts at the transform itself, so it counts as its own child here.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Matches direct children against the part before the first slash and recurses with the rest. For
// "Arm/Hand", an "Arm" without a "Hand" doesn't end the search; a later sibling also named "Arm"
// is tried.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->GetGameObject()->GetName() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // Copied because SetParent removes each child from children_ during the loop.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

// Edits only this side of the link; SetParent then updates the child's parent_.
void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace engine
