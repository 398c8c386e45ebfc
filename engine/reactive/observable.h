#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/disposable.h"

namespace engine {

template <class T>
class Observable;

// Two successive values of a stream (Pairwise).
template <class T>
struct Pair {
    T Previous;
    T Current;
    bool operator==(const Pair&) const = default;
};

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
    // For streams whose value does not matter (timers, frames).
    Disposable Subscribe(std::function<void()> onNext) const {
        return Subscribe(Observer([fn = std::move(onNext)](const T&) { fn(); }));
    }
    bool Valid() const { return static_cast<bool>(subscribe_); }

    // Operators. Each returns a new cold stream; subscribing to it subscribes
    // to this one, and disposing it disposes that subscription.
    // Values for which the predicate holds.
    Observable Where(std::function<bool(const T&)> predicate) const;
    // Each value mapped through f.
    template <class F>
    auto Select(F f) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    // Drops the first count values.
    Observable Skip(int count) const;
    // The first count values; then the subscription to this stream ends.
    Observable Take(int count) const;
    Observable First() const { return Take(1); }
    Observable First(std::function<bool(const T&)> predicate) const { return Where(std::move(predicate)).Take(1); }
    // Drops a value equal to the one before it.
    Observable DistinctUntilChanged() const;
    // (previous, current) for every value after the first.
    Observable<Pair<T>> Pairwise() const;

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

// ---- operators ----
template <class T>
Observable<T> Observable<T>::Where(std::function<bool(const T&)> predicate) const {
    Observable source = *this;
    return Observable([source, predicate](Observer onNext) -> Disposable {
        return source.Subscribe(Observer([predicate, onNext](const T& v) {
            if (!predicate || predicate(v)) onNext(v);
        }));
    });
}

template <class T>
template <class F>
auto Observable<T>::Select(F f) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    Observable source = *this;
    return Observable<U>([source, f](typename Observable<U>::Observer onNext) -> Disposable {
        return source.Subscribe(Observer([f, onNext](const T& v) mutable { onNext(f(v)); }));
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    Observable source = *this;
    return Observable([source, count](Observer onNext) -> Disposable {
        auto left = std::make_shared<int>(count);
        return source.Subscribe(Observer([left, onNext](const T& v) {
            if (*left > 0) {
                --*left;
                return;
            }
            onNext(v);
        }));
    });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    Observable source = *this;
    return Observable([source, count](Observer onNext) -> Disposable {
        if (count <= 0) return Disposable();
        struct State {
            int left;
            bool done = false;
            Disposable upstream;
        };
        auto state = std::make_shared<State>();
        state->left = count;
        Disposable up = source.Subscribe(Observer([state, onNext](const T& v) {
            if (state->done) return;
            if (--state->left <= 0) {
                // End before delivering, so a re-entrant value cannot slip in.
                state->done = true;
                state->upstream.Dispose();
            }
            onNext(v);
        }));
        state->upstream = up;
        // The source may have delivered everything inside Subscribe (a
        // reactive property delivers its value at once).
        if (state->done) up.Dispose();
        return Disposable([state] {
            state->done = true;
            state->upstream.Dispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    Observable source = *this;
    return Observable([source](Observer onNext) -> Disposable {
        auto last = std::make_shared<std::optional<T>>();
        return source.Subscribe(Observer([last, onNext](const T& v) {
            if (last->has_value() && **last == v) return;
            *last = v;
            onNext(v);
        }));
    });
}

template <class T>
Observable<Pair<T>> Observable<T>::Pairwise() const {
    Observable source = *this;
    return Observable<Pair<T>>([source](typename Observable<Pair<T>>::Observer onNext) -> Disposable {
        auto last = std::make_shared<std::optional<T>>();
        return source.Subscribe(Observer([last, onNext](const T& v) {
            if (!last->has_value()) {
                *last = v;
                return;
            }
            Pair<T> pair{**last, v};
            *last = v;
            onNext(pair);
        }));
    });
}

// Unit value for streams that carry no data.
struct Unit {
    bool operator==(const Unit&) const { return true; }
};

}  // namespace engine
