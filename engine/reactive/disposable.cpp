/*
 * Runs an undo callback at most once, however many handles share it, and can tie it to a
 * component, object or bag. Copies point to one State, so disposing one disposes them all. A null
 * or expired owner, or a bag already disposed, causes disposal at once, since nothing would
 * trigger it later.
 */
#include "engine/reactive/disposable.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

Disposable::Disposable(std::function<void()> dispose) : state_(std::make_shared<State>()) {
    state_->dispose = std::move(dispose);
}

void Disposable::Dispose() const {
    if (!state_ || state_->disposed) return;
    // Marked before the call, so a callback that disposes its own handle returns at the check
    // above.
    state_->disposed = true;
    auto f = std::move(state_->dispose);
    state_->dispose = nullptr;
    if (f) f();
}

bool Disposable::IsDisposed() const { return !state_ || state_->disposed; }

Disposable Disposable::AddTo(Component* owner) const {
    if (!owner || owner->LifeToken().expired()) {
        Dispose();
        return *this;
    }
    owner->BindDisposable(*this);
    return *this;
}

Disposable Disposable::AddTo(GameObject* owner) const {
    // The transform lives exactly as long as its object.
    return AddTo(owner && !owner->LifeToken().expired() ? static_cast<Component*>(owner->GetTransform()) : nullptr);
}

Disposable Disposable::AddTo(CompositeDisposable& bag) const {
    bag.Add(*this);
    return *this;
}

void CompositeDisposable::Add(const Disposable& d) {
    if (disposed_) {
        d.Dispose();
        return;
    }
    items_.push_back(d);
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // Moved out first, so callbacks may add to or clear this bag without disturbing the loop.
    auto items = std::move(items_);
    items_.clear();
    for (auto& d : items) d.Dispose();
}

}  // namespace engine
