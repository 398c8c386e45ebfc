#pragma once

#include <algorithm>
#include <functional>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A method bound to its receiver. Two callbacks are equal when they have the
// same receiver and the same method, so a list can refuse a second copy and
// remove by value. A receiver that is an engine object and has been
// destroyed is not called.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T>
    static Callback Of(T* receiver, void (T::*handler)(Args...)) {
        Callback c;
        if (!receiver || !handler) return c;
        c.receiver_ = receiver;
        c.handler_.assign(reinterpret_cast<const char*>(&handler), sizeof(handler));
        if constexpr (std::is_base_of_v<Object, T>) {
            c.life_ = static_cast<const Object*>(receiver)->LifeToken();
            c.owned_ = true;
        }
        c.call_ = [receiver, handler](Args... args) { (receiver->*handler)(args...); };
        return c;
    }

    explicit operator bool() const { return receiver_ != nullptr; }
    bool IsAlive() const { return receiver_ && (!owned_ || !life_.expired()); }
    void operator()(Args... args) const {
        if (IsAlive()) call_(args...);
    }
    bool operator==(const Callback& o) const { return receiver_ == o.receiver_ && handler_ == o.handler_; }

private:
    const void* receiver_ = nullptr;
    std::string handler_;
    std::weak_ptr<void> life_;
    bool owned_ = false;
    std::function<void(Args...)> call_;
};

// Callbacks held at most once each, called in the order added over a
// snapshot: a callback may remove itself or others while the list runs, and
// a removed one that has not run yet is skipped.
template <class... Args>
class CallbackList {
public:
    // False for an empty callback or one already held.
    bool Add(const Callback<Args...>& callback) {
        if (!callback || Contains(callback)) return false;
        callbacks_.push_back(callback);
        return true;
    }
    void Remove(const Callback<Args...>& callback) {
        callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
    }
    bool Contains(const Callback<Args...>& callback) const {
        return std::find(callbacks_.begin(), callbacks_.end(), callback) != callbacks_.end();
    }
    size_t Count() const { return callbacks_.size(); }

    void Invoke(Args... args) {
        const auto snapshot = callbacks_;
        for (const auto& callback : snapshot)
            if (Contains(callback)) callback(args...);
    }

private:
    std::vector<Callback<Args...>> callbacks_;
};

}  // namespace engine
