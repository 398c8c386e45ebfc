#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/disposable.h"

namespace engine {

// A source of values that can be subscribed to.
template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;
    using SubscribeFn = std::function<Disposable(Observer)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    Disposable Subscribe(Observer onNext) const {
        return subscribe_ ? subscribe_(std::move(onNext)) : Disposable();
    }
    bool Valid() const { return static_cast<bool>(subscribe_); }

private:
    SubscribeFn subscribe_;
};

namespace detail {
// Observer list invoked over a snapshot, so an observer may unsubscribe
// itself or others while being called.
template <class T>
class ObserverList {
public:
    using Observer = std::function<void(const T&)>;
    struct Entry {
        uint64_t id;
        std::shared_ptr<Observer> fn;
    };

    uint64_t Add(Observer fn) {
        const uint64_t id = nextId_++;
        entries_.push_back({id, std::make_shared<Observer>(std::move(fn))});
        return id;
    }
    void Remove(uint64_t id) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                       entries_.end());
    }
    bool Contains(uint64_t id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }
    void Notify(const T& value) {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (Contains(e.id)) (*e.fn)(value);
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};
}  // namespace detail

// Pushes values to its subscribers.
template <class T>
class Subject {
public:
    Subject() : observers_(std::make_shared<detail::ObserverList<T>>()) {}
    // A copy is a fresh subject with no subscribers.
    Subject(const Subject&) : Subject() {}
    Subject& operator=(const Subject&) { return *this; }

    void OnNext(const T& value) { observers_->Notify(value); }
    Disposable Subscribe(std::function<void(const T&)> onNext) {
        std::weak_ptr<detail::ObserverList<T>> weak = observers_;
        const uint64_t id = observers_->Add(std::move(onNext));
        return Disposable([weak, id] {
            if (auto list = weak.lock()) list->Remove(id);
        });
    }
    Observable<T> AsObservable() {
        std::weak_ptr<detail::ObserverList<T>> weak = observers_;
        return Observable<T>([weak](typename Observable<T>::Observer fn) -> Disposable {
            auto list = weak.lock();
            if (!list) return Disposable();
            const uint64_t id = list->Add(std::move(fn));
            return Disposable([weak, id] {
                if (auto l = weak.lock()) l->Remove(id);
            });
        });
    }
    bool HasObservers() const { return observers_->Count() > 0; }

private:
    std::shared_ptr<detail::ObserverList<T>> observers_;
};

// Unit value for streams that carry no data.
struct Unit {
    bool operator==(const Unit&) const { return true; }
};

}  // namespace engine
