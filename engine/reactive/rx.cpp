/*
 * Turns each subscription to a timer or per-frame stream into an entry in one shared scheduler,
 * and fires the due entries from the engine's update, late-update and fixed-step calls. The Rx
 * factories only capture parameters in MakeStream's closure; the clock is read and the entry made
 * when someone subscribes. All phases share one list, in subscription order, and each pass picks
 * out its own entries. Disposal just marks an entry dead, and the outermost Run erases the dead
 * ones once no pass is iterating.
 */
#include "engine/reactive/rx.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Before the tweens, which share the update phase.
constexpr int kSchedulerOrder = 100;

enum class Phase { Update, LateUpdate, FixedStep };
enum class Clock { None, Scaled, Unscaled, Frames };

// One subscription. The scheduler's list and a running pass own it; its Disposable holds it
// weakly, so disposing after the entry has gone does nothing.
struct Entry {
    Phase phase = Phase::Update;
    Clock clock = Clock::None;  // None: fires every frame or fixed step
    // In the unit of the clock: seconds for Scaled and Unscaled, a frame number for Frames, unused
    // for None.
    double due = 0.0;
    double period = -1.0;  // < 0: one-shot
    int64_t createdFrame = 0;
    int64_t createdFixedStep = 0;
    int64_t lastFrame = -1;
    int64_t ticks = 0;
    bool alive = true;
    std::function<void(int64_t)> fire;
};

class RxScheduler final : public Subsystem {
public:
    RxScheduler() : Subsystem(kSchedulerOrder) {}

    Disposable Add(std::shared_ptr<Entry> e) {
        const FrameTimes& now = Time::Now();
        e->createdFrame = now.frame;
        e->createdFixedStep = now.fixedStep;
        entries_.push_back(e);
        std::weak_ptr<Entry> weak = e;
        return Disposable([this, weak] {
            if (auto entry = weak.lock()) Retire(*entry);
        });
    }

    size_t Count() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const std::shared_ptr<Entry>& e) { return e->alive; }));
    }

    void OnUpdate(const FrameTimes& now) override { Run(Phase::Update, now); }
    void OnLateUpdate(const FrameTimes& now) override { Run(Phase::LateUpdate, now); }
    void OnFixedStep(const FrameTimes& now) override { Run(Phase::FixedStep, now); }
    void OnReset() override {
        for (auto& e : entries_) Retire(*e);
        entries_.clear();
        retired_ = 0;
    }

private:
    // Counts each entry once however often it is disposed. The entry stays in the list, because a
    // pass may be walking it by index.
    void Retire(Entry& e) {
        if (!e.alive) return;
        e.alive = false;
        ++retired_;
    }

    // Fixed-step entries compare step numbers only, so they can fire several times in a frame that
    // runs several steps. The other phases need a frame later than both the subscription and the
    // last firing.
    static bool Due(const Entry& e, const FrameTimes& now) {
        if (e.phase == Phase::FixedStep) return now.fixedStep > e.createdFixedStep;
        if (now.frame <= e.createdFrame || now.frame <= e.lastFrame) return false;
        switch (e.clock) {
            case Clock::None: return true;
            case Clock::Scaled: return TimeReached(now.time, e.due);
            case Clock::Unscaled: return TimeReached(now.unscaledTime, e.due);
            case Clock::Frames: return static_cast<double>(now.frame) >= e.due;
        }
        return false;
    }

    void Run(Phase phase, const FrameTimes& now) {
        // Subscriptions made while firing wait for a later pass.
        const size_t n = entries_.size();
        ++depth_;
        // The second bound ends the pass when a callback resets the engine and empties the list
        // under it.
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            std::shared_ptr<Entry> e = entries_[i];
            if (!e->alive || e->phase != phase || !Due(*e, now)) continue;
            e->lastFrame = now.frame;
            // Settled before the callback runs, so a one-shot is already dead if the callback
            // looks at PendingCount. A repeating entry advances from its old due time, not from
            // now: with period 1, due at 1.0 and fired at 1.3, it is next due at 2.0, so lateness
            // does not add up.
            if (e->clock != Clock::None) {
                if (e->period < 0.0)
                    Retire(*e);
                else
                    e->due += e->period;
            }
            // The local handle keeps the entry (and its callback) alive even
            // if the callback disposes it.
            const int64_t tick = e->ticks++;
            if (e->fire) e->fire(tick);
        }
        --depth_;
        // Only the outermost pass erases; a pass started from within a callback would otherwise
        // shift the indices of the one around it.
        if (depth_ == 0 && retired_ > 0) {
            entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                          [](const std::shared_ptr<Entry>& e) { return !e->alive; }),
                           entries_.end());
            retired_ = 0;
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    size_t retired_ = 0;
    int depth_ = 0;
};

RxScheduler& Scheduler() {
    // Registered on first use and never destroyed, so it outlives every
    // subscription made during static teardown.
    static RxScheduler* scheduler = [] {
        auto* s = new RxScheduler();
        Engine::AddSubsystem(s);
        return s;
    }();
    return *scheduler;
}

template <class T>
Observable<T> MakeStream(Phase phase, Clock clock, double delay, double period) {
    return Observable<T>([phase, clock, delay, period](typename Observable<T>::Observer onNext) -> Disposable {
        auto e = std::make_shared<Entry>();
        e->phase = phase;
        e->clock = clock;
        e->period = period;
        const FrameTimes& now = Time::Now();
        switch (clock) {
            case Clock::Scaled: e->due = now.time + std::max(0.0, delay); break;
            case Clock::Unscaled: e->due = now.unscaledTime + std::max(0.0, delay); break;
            // At frame 10 a delay of 3 gives 13, and a delay of 0 or less gives 11.
            case Clock::Frames: e->due = static_cast<double>(now.frame) + std::max(1.0, delay); break;
            case Clock::None: break;
        }
        if constexpr (std::is_same_v<T, Unit>)
            e->fire = [onNext](int64_t) { onNext(Unit{}); };
        else
            e->fire = [onNext](int64_t tick) { onNext(tick); };
        return Scheduler().Add(std::move(e));
    });
}

}  // namespace

Observable<Unit> Rx::Timer(double seconds) { return MakeStream<Unit>(Phase::Update, Clock::Scaled, seconds, -1.0); }
Observable<Unit> Rx::TimerRealtime(double seconds) {
    return MakeStream<Unit>(Phase::Update, Clock::Unscaled, seconds, -1.0);
}
Observable<Unit> Rx::TimerFrame(int frames) {
    return MakeStream<Unit>(Phase::Update, Clock::Frames, static_cast<double>(frames), -1.0);
}
Observable<Unit> Rx::NextFrame() { return TimerFrame(1); }
Observable<int64_t> Rx::Interval(double seconds) {
    // A negative period would mark the entry as one-shot, so it is raised to 0, which fires every
    // frame.
    const double period = std::max(0.0, seconds);
    return MakeStream<int64_t>(Phase::Update, Clock::Scaled, period, period);
}
Observable<int64_t> Rx::EveryUpdate() { return MakeStream<int64_t>(Phase::Update, Clock::None, 0.0, -1.0); }
Observable<int64_t> Rx::EveryLateUpdate() { return MakeStream<int64_t>(Phase::LateUpdate, Clock::None, 0.0, -1.0); }
Observable<int64_t> Rx::EveryFixedUpdate() {
    return MakeStream<int64_t>(Phase::FixedStep, Clock::None, 0.0, -1.0);
}

size_t Rx::PendingCount() { return Scheduler().Count(); }

}  // namespace engine
