#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct RoutineState;
// The routine being resumed right now; awaitables record their wait on it.
RoutineState* CurrentRoutine();
}  // namespace detail

// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealtimeSeconds, FixedUpdate, Until, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0;  // time at which a timed wait ends
    std::function<bool()> condition;
    int64_t frame = 0;  // frame in which the wait began
};

// A timed routine: a C++20 coroutine returning Routine. Start it with
// Component::StartCoroutine; inside, co_await NextFrame{}, WaitForSeconds{s},
// WaitForSecondsRealtime{s}, WaitForFixedUpdate{}, WaitUntil{pred},
// WaitWhile{pred}, WaitForEndOfFrame{} or another Routine (which runs nested,
// its first step at once).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine so it can be stopped; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the next frame, after the updates.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const;
};
// Resume once this many seconds of scaled time have passed.
struct WaitForSeconds {
    double seconds;
    detail::WaitAwaiter operator co_await() const;
};
// Resume once this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime {
    double seconds;
    detail::WaitAwaiter operator co_await() const;
};
// Resume after the next fixed step.
struct WaitForFixedUpdate {
    detail::WaitAwaiter operator co_await() const;
};
// Resume at the end of the current frame (after late updates).
struct WaitForEndOfFrame {
    detail::WaitAwaiter operator co_await() const;
};
// Resume on the first later frame where the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const;
};
struct WaitWhile {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const;
};

}  // namespace engine
