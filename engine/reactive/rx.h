#pragma once

#include <cstdint>

#include "engine/reactive/observable.h"

namespace engine {

// Timers and per-frame streams driven by the frame pump.
//
// Every stream is cold: its clock starts when it is subscribed to, and each
// subscription has its own. Disposing the subscription stops it at once; a
// disposed timer never fires. Bind it to an owner with AddTo(component) so
// it ends when the owner dies. Nothing ever fires inside the call that
// subscribed, and nothing fires in the frame it was subscribed in: a
// zero-delay timer fires in the next frame.
//
// When they fire, within a frame:
// - Timer, TimerRealtime, TimerFrame, NextFrame, Interval and EveryUpdate:
//   after every component's Update (the subsystems' update phase), before
//   routines resume and before LateUpdate;
// - EveryLateUpdate: after every component's LateUpdate;
// - EveryFixedUpdate: in each fixed step, after the components' FixedUpdate.
// Within a phase, subscriptions fire in the order they were made. All state
// is dropped on Engine::Reset.
class Rx {
public:
    // Fires once, after this many seconds of scaled time (a time scale of 0
    // holds it). Zero or less: in the next frame.
    static Observable<Unit> Timer(double seconds);
    // As Timer, on unscaled time.
    static Observable<Unit> TimerRealtime(double seconds);
    // Fires once, this many frames later (at least one).
    static Observable<Unit> TimerFrame(int frames);
    // TimerFrame(1).
    static Observable<Unit> NextFrame();
    // Fires every period of scaled time, the first time one period after the
    // subscription, at most once per frame; the value counts ticks from 0.
    static Observable<int64_t> Interval(double seconds);
    // Each frame from the next one on; the value counts ticks from 0.
    static Observable<int64_t> EveryUpdate();
    static Observable<int64_t> EveryLateUpdate();
    // Each fixed step from the next one on; the value counts ticks from 0.
    static Observable<int64_t> EveryFixedUpdate();

    // Live timer and stream subscriptions (for tests).
    static size_t PendingCount();
};

}  // namespace engine
