#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Identifies a listener for removal; 0 is none.
struct ListenerId {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerId&) const = default;
};

// Multicast callback list invoked over a snapshot: a listener may remove
// itself or every listener while it is being called. A listener bound to an
// owner is dropped silently once the owner is destroyed.
template <class... Args>
class Action {
public:
    using Fn = std::function<void(Args...)>;

    Action() = default;
    // Listeners belong to the instance; a copy starts empty.
    Action(const Action&) {}
    Action& operator=(const Action&) { return *this; }

    ListenerId Add(Fn fn) { return AddEntry(std::move(fn), {}, false); }
    ListenerId Add(Fn fn, const Object* owner) {
        return AddEntry(std::move(fn), owner ? owner->LifeToken() : std::weak_ptr<void>(), owner != nullptr);
    }
    void Remove(ListenerId id) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id.id; }),
                       entries_.end());
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!Contains(e.id)) continue;
            if (e.owned && e.owner.expired()) {
                Remove(ListenerId{e.id});
                continue;
            }
            (*e.fn)(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

protected:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Fn> fn;
        std::weak_ptr<void> owner;
        bool owned;
        bool persistent;
    };
    ListenerId AddEntry(Fn fn, std::weak_ptr<void> owner, bool owned, bool persistent = false) {
        const uint64_t id = nextId_++;
        entries_.push_back({id, std::make_shared<Fn>(std::move(fn)), std::move(owner), owned, persistent});
        return ListenerId{id};
    }
    bool Contains(uint64_t id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

// An authored event list on a component: persistent listeners (set up by the
// code that builds a template, calling a method of an object) survive
// cloning with their target pointed at the clone's object, and
// RemoveAllListeners removes only listeners added at run time.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& o) : persistent_(o.persistent_) {}
    Event& operator=(const Event& o) {
        persistent_ = o.persistent_;
        runtime_.Clear();
        return *this;
    }

    ListenerId AddListener(Fn fn) { return runtime_.Add(std::move(fn)); }
    ListenerId AddListener(Fn fn, const Object* owner) { return runtime_.Add(std::move(fn), owner); }
    void RemoveListener(ListenerId id) { runtime_.Remove(id); }
    void RemoveAllListeners() { runtime_.Clear(); }

    // An authored listener calling target->method(args...).
    template <class T>
    void AddPersistentListener(T* target, void (T::*method)(Args...)) {
        persistent_.push_back(Persistent{Ref<Object>(target), [method](Object* o, Args... a) {
                                             if (auto* t = dynamic_cast<T*>(o)) (t->*method)(a...);
                                         }});
    }
    size_t PersistentListenerCount() const { return persistent_.size(); }
    size_t ListenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) {
        auto persistent = persistent_;
        for (auto& p : persistent)
            if (Object* o = p.target.Get()) p.call(o, args...);
        runtime_.Invoke(args...);
    }

private:
    struct Persistent {
        Ref<Object> target;
        std::function<void(Object*, Args...)> call;
    };
    std::vector<Persistent> persistent_;
    Action<Args...> runtime_;
};

}  // namespace engine
