/*
 * Turns switching a component on or off into its lifecycle calls, and forwards its name, transform
 * and routines to the owning object or the engine. It also holds the subscriptions bound to the
 * component.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/internal/engine_state.h"
#include "engine/core/transform.h"

namespace engine {

Component::Component() = default;
// A clone starts fresh: owner, lifecycle flags and routines are not copied.
Component::Component(const Component& other)
    : Object(other),
      cloner_(other.cloner_),
      enabled_(other.enabled_),
      idlePhases_(other.idlePhases_),
      bareWake_(other.bareWake_) {}
Component::~Component() = default;

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::GetName() const { return gameObject_ ? gameObject_->GetName() : Object::GetName(); }
// An attached component shares its object's name, so renaming it renames the object.
void Component::SetName(std::string name) {
    if (gameObject_)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !dead_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored in any case, but no handler runs before Awake, after death or on an
    // inactive object.
    if (dead_ || !gameObject_ || !awoken_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled && !enableCalled_) {
        // Set before the handler so a nested call sees the new state: if OnEnable calls
        // SetEnabled(false), OnDisable still runs.
        enableCalled_ = true;
        detail::StartDue(this, order_, started_);
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        Engine::StopRoutinesOf(this);
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(RoutineHandle handle) {
    if (handle) Engine::StopRoutine(this, handle);
}
void Component::StopAllCoroutines() { Engine::StopRoutinesOf(this); }

void Component::BindDisposable(const Disposable& d) {
    // Once dead, the component takes no more subscriptions, so a late one ends at once.
    if (dead_) {
        d.Dispose();
        return;
    }
    // Drop what was already disposed so long-lived owners do not grow.
    if (owned_.size() >= 32)
        owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [](const Disposable& x) { return x.IsDisposed(); }),
                     owned_.end());
    // Entries still in use survive the sweep, so the list can grow past 32.
    owned_.push_back(d);
}

}  // namespace engine
