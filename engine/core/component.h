#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/reactive/disposable.h"

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour or data attached to a scene object. Lifecycle:
// Awake inside AddComponent (when the object is active in the hierarchy),
// then OnEnable; Start before the first Update; Update, LateUpdate and
// FixedUpdate each frame or fixed step while enabled and active; OnDisable
// and OnDestroy when switched off or destroyed (destroy is deferred to the
// end of the frame).
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    const std::string& GetName() const;
    void SetName(std::string name) override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Shortcuts to the owning object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Timed routines. The first step runs inside the call; a routine ends
    // when it returns, is stopped, or when this component is disabled or
    // destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Keeps a subscription (timer, stream, ...) until this component dies.
    void BindDisposable(const Disposable& d);

    // Named message sent to every component of an object (SendMessage).
    virtual void OnMessage(std::string_view /*message*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The bare phases mark the component so the frame skips them after the
    // first call: only a type that overrides a phase does anything in it.
    virtual void Update() { idlePhases_ |= kIdleUpdate; }
    virtual void LateUpdate() { idlePhases_ |= kIdleLateUpdate; }
    virtual void FixedUpdate() { idlePhases_ |= kIdleFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend struct LifecycleAccess;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    template <class T>
    friend void SetComponentCloner(T& c);
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool dead_ = false;  // OnDestroy ran
    static constexpr unsigned char kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    unsigned char idlePhases_ = 0;  // bits of the phases this type leaves bare
    // Awake and OnEnable as Component has them (empty): waking skips them.
    static constexpr unsigned char kBareAwake = 1, kBareOnEnable = 2;
    unsigned char bareWake_ = 0;
    size_t order_ = 0;
    std::vector<Disposable> owned_;
};

template <class T>
void SetComponentCloner(T& c) {
    // A type that declares its own handler (any access) names it as its own
    // member, or hides it from here: neither is Component's.
    if constexpr (requires { { &T::Awake } -> std::same_as<void (Component::*)()>; })
        c.bareWake_ |= Component::kBareAwake;
    if constexpr (requires { { &T::OnEnable } -> std::same_as<void (Component::*)()>; })
        c.bareWake_ |= Component::kBareOnEnable;
    // Known idle from the start, so the frame never walks them for the phase.
    if constexpr (requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; })
        c.idlePhases_ |= Component::kIdleFixedUpdate;
    if constexpr (requires { { &T::Update } -> std::same_as<void (Component::*)()>; })
        c.idlePhases_ |= Component::kIdleUpdate;
    if constexpr (requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; })
        c.idlePhases_ |= Component::kIdleLateUpdate;
    c.cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(src));
        else
            return std::make_unique<T>();
    };
}

// Alias kept for readability where a component is pure behaviour.
using Behaviour = Component;

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
}  // namespace engine
