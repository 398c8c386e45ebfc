/*
 * Adds, finds and clones components by type. Lookups walk the object's component list through
 * ComponentCast and pass over components already asked to be destroyed; the child and parent
 * searches repeat that lookup object by object. The component forms of Instantiate clone the whole
 * owning object, then hand back the matching component of the copy.
 */
#pragma once
// Template members of GameObject; included at the end of game_object.h.

#include "engine/core/component.h"
#include "engine/core/component_cast.h"

namespace engine {
namespace detail {
void PlaceObject(GameObject* go, const glm::vec3& position, const glm::quat& rotation);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    // Done here because T is still known; the attach calls below take only a base pointer or a
    // Transform.
    SetComponentCloner(*raw);
    if constexpr (std::is_base_of_v<Transform, T>) {
        // An object has one transform slot, so a Transform type replaces the current one rather
        // than being attached beside it.
        ReplaceTransform(std::move(c));
    } else {
        AttachComponent(std::move(c), true);
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
}

// Depth first, this object before its children. Without includeInactive, an inactive object ends
// the search for its whole subtree.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* child : ChildObjects())
        if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    auto mine = GetComponents<T>();
    out.insert(out.end(), mine.begin(), mine.end());
    for (GameObject* child : ChildObjects()) {
        auto sub = child->template GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

// Starts at this object itself and ignores active state; the nearest match wins.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject())
        if (auto* c = g->template GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    const Component* oc = original;
    GameObject* copy = Instantiate(oc->GetGameObject(), parent, worldPositionStays);
    if (!copy) return nullptr;
    // The clone's component at the same index as the original's.
    const auto& src = oc->GetGameObject()->Components();
    // Relies on the copy keeping the component order: if the original sits at index 2, the result
    // is the copy's component 2.
    for (size_t i = 0; i < src.size(); ++i)
        if (src[i].get() == oc) return dynamic_cast<T*>(copy->Components()[i].get());
    return nullptr;
}

template <class T>
T* Instantiate(const T* original, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    T* c = Instantiate(original, parent, false);
    // A null original, or a clone that yields no T, is returned as null without being placed.
    if (c) {
        detail::PlaceObject(static_cast<const Component*>(c)->GetGameObject(), position, rotation);
    }
    return c;
}

}  // namespace engine
