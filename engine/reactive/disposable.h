#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// A shared handle that undoes something once (a subscription, a timer).
// Copies share the same state; Dispose is idempotent.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose);
    static Disposable Empty() { return Disposable(); }

    void Dispose() const;
    bool IsDisposed() const;
    // Disposes this when the owner is destroyed.
    Disposable AddTo(Component* owner) const;
    // Disposes this when the object is destroyed.
    Disposable AddTo(class GameObject* owner) const;
    Disposable AddTo(class CompositeDisposable& bag) const;

private:
    struct State {
        std::function<void()> dispose;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

// A bag of disposables disposed together. Copying gives an empty bag, so a
// component that holds one clones cleanly.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) {}
    CompositeDisposable& operator=(const CompositeDisposable&) { return *this; }
    ~CompositeDisposable() { Dispose(); }

    void Add(const Disposable& d);
    // Disposes everything held; later additions are disposed at once.
    void Dispose();
    // Disposes everything held and stays usable.
    void Clear();
    bool IsDisposed() const { return disposed_; }
    size_t Count() const { return items_.size(); }

private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

// Holds at most one disposable (a running subscription or timer). Setting a
// new one disposes the old; a copy starts empty, so run-time subscriptions
// never travel with a cloned component.
class DisposableSlot {
public:
    DisposableSlot() = default;
    DisposableSlot(const DisposableSlot&) {}
    DisposableSlot& operator=(const DisposableSlot&) { return *this; }
    ~DisposableSlot() { Dispose(); }

    void Set(const Disposable& d) {
        Dispose();
        current_ = d;
    }
    void Dispose() {
        Disposable d = current_;
        current_ = Disposable();
        d.Dispose();
    }
    bool IsActive() const { return !current_.IsDisposed(); }

private:
    Disposable current_;
};

}  // namespace engine
