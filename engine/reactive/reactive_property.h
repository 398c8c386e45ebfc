#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/observable.h"

namespace engine {

// A value that notifies on change. Subscribing delivers the current value at
// once; assigning an equal value neither stores nor notifies; a forced set
// always notifies. A copy takes the value but no subscribers.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : value_(std::move(initial)), observers_(std::make_shared<detail::ObserverList<T>>()) {}
    ReactiveProperty(const ReactiveProperty& o) : ReactiveProperty(o.value_) {}
    ReactiveProperty& operator=(const ReactiveProperty& o) {
        SetValue(o.value_);
        return *this;
    }
    virtual ~ReactiveProperty() = default;

    const T& Value() const { return value_; }
    operator const T&() const { return value_; }

    void SetValue(const T& value) {
        if (value_ == value) return;
        value_ = value;
        OnValueStored(value_);
        Notify();
    }
    void SetValueAndForceNotify(const T& value) {
        value_ = value;
        OnValueStored(value_);
        Notify();
    }
    ReactiveProperty& operator=(const T& value) {
        SetValue(value);
        return *this;
    }

    Disposable Subscribe(std::function<void(const T&)> onNext) {
        std::weak_ptr<detail::ObserverList<T>> weak = observers_;
        auto fn = std::make_shared<std::function<void(const T&)>>(std::move(onNext));
        const uint64_t id = observers_->Add([fn](const T& v) { (*fn)(v); });
        Disposable d([weak, id] {
            if (auto l = weak.lock()) l->Remove(id);
        });
        (*fn)(value_);
        return d;
    }
    // The changes only, without the current value first.
    Disposable SubscribeChanges(std::function<void(const T&)> onNext) {
        std::weak_ptr<detail::ObserverList<T>> weak = observers_;
        const uint64_t id = observers_->Add(std::move(onNext));
        return Disposable([weak, id] {
            if (auto l = weak.lock()) l->Remove(id);
        });
    }
    Observable<T> AsObservable() {
        std::weak_ptr<detail::ObserverList<T>> weak = observers_;
        ReactiveProperty* self = this;
        return Observable<T>([weak, self](typename Observable<T>::Observer fn) -> Disposable {
            if (weak.expired()) return Disposable();
            return self->Subscribe(std::move(fn));
        });
    }
    bool HasObservers() const { return observers_->Count() > 0; }

protected:
    // Runs after a new value is stored and before subscribers hear of it.
    virtual void OnValueStored(const T& /*value*/) {}
    // Sets the value without storing hooks or notifications (for loading).
    void SetValueSilently(const T& value) { value_ = value; }

private:
    void Notify() { observers_->Notify(value_); }
    T value_;
    std::shared_ptr<detail::ObserverList<T>> observers_;
};

}  // namespace engine
