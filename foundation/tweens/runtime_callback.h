#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace kitchen {

// A single callback set by code at run time. A cloned component starts
// without it (copy construction gives an empty callback); calling it is safe
// while the callback replaces itself.
template <class... Args>
class RuntimeCallback {
public:
    using Fn = std::function<void(Args...)>;

    RuntimeCallback() = default;
    template <class F, class = std::enable_if_t<std::is_constructible_v<Fn, F&&>>>
    RuntimeCallback(F&& fn) : fn_(std::forward<F>(fn)) {}
    RuntimeCallback(const RuntimeCallback&) {}
    RuntimeCallback(RuntimeCallback&&) noexcept = default;
    RuntimeCallback& operator=(const RuntimeCallback&) = default;
    RuntimeCallback& operator=(RuntimeCallback&&) noexcept = default;

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void Reset() { fn_ = nullptr; }

    // Calls a copy, so the callback may replace or clear itself meanwhile.
    void operator()(Args... args) const {
        if (!fn_) return;
        Fn fn = fn_;
        fn(std::forward<Args>(args)...);
    }

private:
    Fn fn_;
};

}  // namespace kitchen
