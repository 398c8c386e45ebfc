/*
 * Suspends and resumes nested coroutines and records what each one waits for on the state of the
 * routine being resumed. Every wait type goes through Make into a WaitAwaiter, which stamps the
 * wait with its start frame or deadline when the coroutine suspends. The state's leaf follows
 * control down into an awaited child and back to its parent.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/internal/engine_state.h"
#include "engine/core/time.h"
#include "engine/util/log.h"

namespace engine {

// The returned handle is resumed at once, so a finished child continues its parent without a trip
// through the scheduler. Only the outermost routine, which has no parent, sets done.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    detail::RoutineState* state = detail::CurrentRoutine();
    std::coroutine_handle<> parent = h.promise().parent;
    if (parent) {
        if (state) state->leaf = parent;
        return parent;
    }
    if (state) state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to recover its type. Since the exception ends here, an awaiting parent carries
        // on as if the child had finished.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Log::Error("Exception in routine");
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().parent = parent;
    if (detail::RoutineState* state = detail::CurrentRoutine()) state->leaf = child;
    return child;
}

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    RoutineState* state = CurrentRoutine();
    if (!state) return;
    state->wait = wait;
    const FrameTimes& now = Time::Now();
    state->wait.frame = wait.kind == RoutineWait::Kind::FixedUpdate ? now.fixedStep : now.frame;
    // The awaiter holds a duration, the state a deadline: 1.5 seconds begun at time 10 gives 11.5.
    if (wait.kind == RoutineWait::Kind::Seconds)
        state->wait.until = (now.inFixedStep ? now.fixedTime : now.time) + wait.until;
    else if (wait.kind == RoutineWait::Kind::RealtimeSeconds)
        state->wait.until = now.unscaledTime + wait.until;
}
}  // namespace detail

namespace {
detail::WaitAwaiter Make(RoutineWait::Kind kind, double value = 0, std::function<bool()> cond = {}) {
    RoutineWait w;
    w.kind = kind;
    w.until = value;
    w.condition = std::move(cond);
    return detail::WaitAwaiter{std::move(w)};
}
}  // namespace

detail::WaitAwaiter NextFrame::operator co_await() const { return Make(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter WaitForSeconds::operator co_await() const { return Make(RoutineWait::Kind::Seconds, seconds); }
detail::WaitAwaiter WaitForSecondsRealtime::operator co_await() const {
    return Make(RoutineWait::Kind::RealtimeSeconds, seconds);
}
detail::WaitAwaiter WaitForFixedUpdate::operator co_await() const { return Make(RoutineWait::Kind::FixedUpdate); }
detail::WaitAwaiter WaitForEndOfFrame::operator co_await() const { return Make(RoutineWait::Kind::EndOfFrame); }
detail::WaitAwaiter WaitUntil::operator co_await() const {
    return Make(RoutineWait::Kind::Until, 0, condition);
}
detail::WaitAwaiter WaitWhile::operator co_await() const {
    auto c = condition;
    // Negated to reuse Until; an empty condition ends the wait.
    return Make(RoutineWait::Kind::Until, 0, [c] { return !c || !c(); });
}

}  // namespace engine
