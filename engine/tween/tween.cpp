/*
 * Plays tweens by absolute time. Goto places a core on its full timeline, and ApplyContent turns
 * that time into a loop number and a time within the loop. A tweener then passes an eased share to
 * apply, while a sequence sends the time on to its children, which go through Goto in turn.
 * Callbacks run in the middle of this and may kill the tween, so killed is tested again after
 * them. The handle methods work on the shared core, and the Sequence methods build the timeline
 * before playback starts.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/internal/tween_core.h"
#include "engine/util/log.h"

namespace engine {
namespace detail {
namespace {

// A set curve wins over the named ease, so SetEase(Ease) has to clear the curve to take effect.
float EaseOf(const TweenCore& c, float share) { return c.curve ? c.curve(share) : EvaluateEase(c.ease, share); }

bool Finite(const TweenCore& c) { return c.loops >= 0; }
// An endless tween gives 1 here as well, so callers test Finite first.
int64_t LoopCount(const TweenCore& c) { return std::max(1, c.loops); }

// A sequence's local time x within one loop, forwards or backwards.
void SequenceGoto(TweenCore& c, double x) {
    const double prev = c.contentPos;
    // Stored before any item runs: a callback that restarts the sequence resets contentPos, and a
    // store after the walk would overwrite that.
    c.contentPos = x;
    if (x >= prev) {
        for (size_t i = 0; i < c.items.size(); ++i) {
            TweenCore::Item& item = c.items[i];
            if (item.tween) {
                if (!TimeReached(x, item.at) || item.tween->killed) continue;
                // The clamp lets a long step still land a child on its end: a child at 1 lasting
                // 0.5 gets t = 0.5 when x jumps to 3.
                const double t = std::clamp(x - item.at, 0.0, FullDuration(*item.tween));
                // A child that already stands at t is skipped, so one that has ended doesn't keep
                // overwriting a later child that drives the same value.
                if (item.tween->started && t == item.tween->position) continue;
                Goto(*item.tween, t);
            } else if (item.callback && !TimeReached(prev, item.at) && TimeReached(x, item.at)) {
                // Due when the previous time had not reached the item and the new one has: a step
                // from 0.4 to 0.6 runs a callback at 0.5. The copy keeps the function alive if the
                // item's callback is cleared while it runs.
                auto fn = item.callback;
                fn();
            }
            if (c.killed) return;
        }
        return;
    }
    // Backwards: undo later items first so earlier ones write last.
    for (size_t i = c.items.size(); i-- > 0;) {
        TweenCore::Item& item = c.items[i];
        // Callbacks don't run backwards, and a child that never started has written nothing to
        // undo.
        if (!item.tween || item.tween->killed || !item.tween->started) continue;
        const double t = std::clamp(x - item.at, 0.0, FullDuration(*item.tween));
        if (t == item.tween->position) continue;
        Goto(*item.tween, t);
        if (c.killed) return;
    }
}

double EasedSequenceTime(const TweenCore& c, double p) {
    if (c.duration <= 0.0f || (!c.curve && c.ease == Ease::Linear)) return p;
    // An ease that overshoots can give a time outside the loop; the clamps in SequenceGoto hold
    // the children at their ends.
    return static_cast<double>(EaseOf(c, static_cast<float>(p / c.duration))) * c.duration;
}

// Sends a sequence's children back to their start values.
void RewindSequence(TweenCore& c) {
    SequenceGoto(c, 0.0);
    c.contentPos = -1.0;  // callbacks at 0 run again
}

// Writes the content at time u after the delay (all loops).
void ApplyContent(TweenCore& c, double u) {
    const double d = c.duration;
    int64_t k = 0;
    double local = 0.0;
    // With no length there is nothing to divide by, so the last loop is taken at once. A Yoyo of 2
    // loops ends on reversed loop 1 and therefore writes share 0, not 1.
    if (d <= 0.0) {
        k = Finite(c) ? LoopCount(c) - 1 : 0;
        local = 0.0;
    } else {
        // A time a hair short of a loop's end counts as the next loop's start.
        k = static_cast<int64_t>(std::floor((u + kTimeTolerance) / d));
        // The tolerance can pick the next loop slightly early, which would make the remainder
        // negative.
        local = std::max(0.0, u - static_cast<double>(k) * d);
        // At the very end the time stays in the last loop: with d = 2 and 3 loops, u = 5 gives
        // loop 2 at 1, and u = 6 gives loop 2 at 2 instead of a fourth loop at 0.
        if (Finite(c) && k >= LoopCount(c)) {
            k = LoopCount(c) - 1;
            local = d;
        }
    }
    const bool yoyo = c.loopType == TweenLoop::Yoyo;
    const bool reversed = yoyo && (k % 2 == 1);
    // In a reversed loop the time counts down: d = 2 and local = 0.5 give 1.5.
    const double p = reversed ? d - local : local;

    if (c.kind == TweenCore::Kind::Tweener) {
        c.loopIndex = k;
        float share = d > 0.0 ? static_cast<float>(p / d) : (reversed ? 0.0f : 1.0f);
        if (c.apply) c.apply(EaseOf(c, share));
        return;
    }

    // A negative contentPos means that nothing of the old loop has been played, so there is
    // nothing to finish.
    if (k != c.loopIndex && c.contentPos >= 0.0) {
        // Finish the loop that was playing before starting the next one.
        const bool prevReversed = yoyo && (c.loopIndex % 2 == 1);
        // A step may cross the loop's end without landing on it, so the children are first brought
        // to where that loop finishes: d when forwards, 0 when reversed.
        SequenceGoto(c, prevReversed ? 0.0 : d);
        if (c.killed) return;
        // A Yoyo loop begins where the last one ended and needs no rewind. With Restart the
        // children return to their start values.
        if (!yoyo && k > c.loopIndex) RewindSequence(c);
        if (c.killed) return;
    }
    c.loopIndex = k;
    SequenceGoto(c, EasedSequenceTime(c, p));
}

}  // namespace

double FullDuration(const TweenCore& c) {
    if (!Finite(c)) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops make 6.5.
    return static_cast<double>(c.delay) + static_cast<double>(c.duration) * static_cast<double>(LoopCount(c));
}

bool TargetsAlive(const TweenCore& c) {
    // The life token is asked instead of the pointer, which may dangle. A core without a target
    // counts as alive, and one destroyed child target makes a whole sequence count as dead.
    if (c.target && c.targetLife.expired()) return false;
    for (const auto& item : c.items)
        if (item.tween && !TargetsAlive(*item.tween)) return false;
    return true;
}

bool HoldsTarget(const TweenCore& c, const Object* target) {
    if (!target) return false;
    // A dead target's address may already belong to a new object.
    if (c.target == target && !c.targetLife.expired()) return true;
    for (const auto& item : c.items)
        if (item.tween && HoldsTarget(*item.tween, target)) return true;
    return false;
}

void Goto(TweenCore& c, double t) {
    if (c.killed) return;
    const double full = FullDuration(c);
    t = std::clamp(t, 0.0, full);
    c.position = t;
    // Moving back from the end arms completion again, so a child inside a looping sequence calls
    // its onComplete in each pass that reaches its end.
    if (!TimeReached(t, full)) c.complete = false;
    if (!TimeReached(t, c.delay)) {
        // Rewound into the delay: back to the start values.
        if (c.started) {
            if (c.kind == TweenCore::Kind::Tweener) {
                // The share goes through the ease because a custom curve need not give 0 at 0.
                if (c.apply) c.apply(EaseOf(c, 0.0f));
            } else {
                RewindSequence(c);
            }
        }
        return;
    }
    if (!c.started) {
        c.started = true;
        // Start values are read before onStart and before the first write, so they are those of
        // the moment the delay ends.
        if (c.capture) c.capture();
        if (c.onStart) {
            auto fn = c.onStart;
            fn();
            if (c.killed) return;
        }
    }
    const bool atEnd = TimeReached(t, full);
    // At the end the exact length is used, so a time accepted by tolerance still writes the
    // precise final value.
    ApplyContent(c, atEnd ? full - c.delay : std::max(0.0, t - c.delay));
    if (c.killed) return;
    if (c.onUpdate) {
        auto fn = c.onUpdate;
        fn();
        if (c.killed) return;
    }
    if (atEnd && !c.complete) {
        // Set before the callback, so IsComplete is true inside it and a Restart made there is not
        // undone afterwards.
        c.complete = true;
        if (c.onComplete) {
            auto fn = c.onComplete;
            fn();
        }
    }
}

// Children are marked too, so handles to them report inactive and Goto on them returns at once.
void KillCore(TweenCore& c) {
    c.killed = true;
    for (auto& item : c.items)
        if (item.tween) KillCore(*item.tween);
}

// A callback may hold a handle to its own tween, a cycle of shared pointers that clearing it
// breaks. The plain settings stay, so old handles can still answer Duration and IsComplete.
void ReleaseCore(TweenCore& c) {
    c.onStart = nullptr;
    c.onUpdate = nullptr;
    c.onComplete = nullptr;
    c.capture = nullptr;
    c.apply = nullptr;
    c.curve = nullptr;
    for (auto& item : c.items) {
        item.callback = nullptr;
        if (item.tween) ReleaseCore(*item.tween);
    }
}

void CompleteCore(TweenCore& c) {
    // A nested tween is left alone, as its time comes from its sequence.
    if (c.killed || c.complete || c.nested) return;
    if (!TargetsAlive(c)) {
        KillCore(c);
        return;
    }
    if (!Finite(c)) {
        // An endless tween ends after the loop it is in.
        int64_t current = 0;
        if (c.started && c.duration > 0.0f)
            current = static_cast<int64_t>(std::floor(std::max(0.0, c.position - c.delay) / c.duration));
        // Turning the endless tween into a finite one gives Goto an end to jump to. With delay
        // 0.5, duration 2 and position 5.5, current is 2, loops becomes 3 and the end is at 6.5.
        c.loops = static_cast<int>(std::min<int64_t>(current + 1, std::numeric_limits<int>::max()));
    }
    Goto(c, FullDuration(c));
    // Killing comes last because Goto does nothing on a killed core; onComplete therefore runs
    // while the tween is not yet killed.
    KillCore(c);
}

}  // namespace detail

// ---- controls ----
namespace detail {

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, TweenLoop type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
        core_->curve = nullptr;
    }
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::SetEase(EaseCurve curve) {
    // An empty curve brings the named ease back into use.
    if (core_) core_->curve = std::move(curve);
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
    return SetEase(EaseCurve([curve](float share) { return curve.Evaluate(share); }));
}
template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
    if (core_) {
        core_->target = target;
        // An empty token reads as expired, which is why TargetsAlive tests the target pointer
        // first.
        core_->targetLife = target ? target->LifeToken() : std::weak_ptr<void>();
    }
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> fn) {
    if (core_ && !core_->killed) core_->onStart = std::move(fn);
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> fn) {
    if (core_ && !core_->killed) core_->onUpdate = std::move(fn);
    return static_cast<Self&>(*this);
}
template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn) {
    if (core_ && !core_->killed) core_->onComplete = std::move(fn);
    return static_cast<Self&>(*this);
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (!core_ || core_->killed) return;
    // CompleteCore refuses a nested tween, so Kill(true) on a child just stops it where it stands.
    if (complete && !core_->nested)
        CompleteCore(*core_);
    else
        KillCore(*core_);
}
template <class Self>
void TweenControls<Self>::Complete() const {
    if (core_) CompleteCore(*core_);
}
template <class Self>
void TweenControls<Self>::Pause() const {
    if (core_ && !core_->nested) core_->paused = true;
}
template <class Self>
void TweenControls<Self>::Play() const {
    if (core_ && !core_->nested) core_->paused = false;
}
template <class Self>
void TweenControls<Self>::Restart() const {
    if (!core_ || core_->killed || core_->nested) return;
    TweenCore& c = *core_;
    if (c.started && TargetsAlive(c)) {
        // Back to the start values without passing through the end again.
        if (c.kind == TweenCore::Kind::Tweener) {
            if (c.apply) c.apply(EaseOf(c, 0.0f));
        } else {
            RewindSequence(c);
        }
    }
    // started stays set, so the next pass reuses the start values read the first time and doesn't
    // call OnStart again.
    c.loopIndex = 0;
    c.elapsed = 0.0;
    c.position = -1.0;
    c.complete = false;
    c.paused = false;
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return core_ && !core_->killed && TargetsAlive(*core_);
}
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    return IsActive() && !core_->paused && !core_->complete;
}
template <class Self>
bool TweenControls<Self>::IsComplete() const {
    return core_ && core_->complete;
}
template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return core_->duration;
    if (core_->loops < 0) return -1.0f;
    return core_->duration * static_cast<float>(std::max(1, core_->loops));
}

// The member templates are defined in this source alone, so code that includes just the header
// links against these instantiations. Another handle type would need its own line.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace detail

// ---- sequence ----
namespace {

bool CanTake(detail::TweenCore* seq, const std::shared_ptr<detail::TweenCore>& child) {
    if (!seq || seq->killed) return false;
    if (seq->started || seq->nested) {
        Log::Warning("Tween: a sequence that has started or is nested takes no more tweens");
        return false;
    }
    if (!child || child->killed) {
        Log::Warning("Tween: a dead tween can't be added to a sequence");
        return false;
    }
    // A sequence inside itself would make the recursive walks endless, and a child with two
    // parents would be sent to two different times.
    if (child.get() == seq || child->nested || child->started) {
        Log::Warning("Tween: a tween that is running or already in a sequence can't be added to one");
        return false;
    }
    if (child->loops < 0) {
        Log::Warning("Tween: an endless tween plays once inside a sequence");
        // An endless child has infinite length, which would leave the sequence's timeline without
        // an end.
        child->loops = 1;
    }
    return true;
}

}  // namespace

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (!CanTake(core_.get(), tween.core_)) return *this;
    const float at = std::max(0.0f, atSeconds);
    tween.core_->nested = true;
    tween.core_->paused = false;
    core_->items.push_back({at, tween.core_, nullptr});
    core_->lastAt = at;
    // The child's length, delay and loops included, is read once here; changing them later doesn't
    // lengthen the sequence. A child with delay 0.5 and duration 1 inserted at 1 stretches a
    // timeline of 2 to 2.5.
    core_->duration = std::max(core_->duration, at + static_cast<float>(detail::FullDuration(*tween.core_)));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return core_ ? Insert(core_->duration, tween) : *this; }

Sequence& Sequence::Join(const Tween& tween) {
    if (!core_) return *this;
    // After appending two tweens of 1 second, lastAt is 1, so a joined tween runs alongside the
    // second.
    const float at = core_->lastAt;
    Insert(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!core_ || core_->started || core_->nested) return *this;
    // A Join after this starts together with the gap, not after it.
    core_->lastAt = core_->duration;
    core_->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!core_ || core_->started || core_->nested) return *this;
    const float s = std::max(0.0f, seconds);
    // Items, duration and lastAt must shift together, or a later Join or Append would land at the
    // old times.
    for (auto& item : core_->items) item.at += s;
    core_->duration += s;
    core_->lastAt += s;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return core_ ? InsertCallback(core_->duration, std::move(fn)) : *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (!core_ || core_->started || core_->nested) {
        if (core_) Log::Warning("Tween: a sequence that has started or is nested takes no more callbacks");
        return *this;
    }
    const float at = std::max(0.0f, atSeconds);
    core_->items.push_back({at, nullptr, std::move(fn)});
    core_->lastAt = at;
    // A callback has no length, but one placed beyond the end stretches the timeline so that
    // playback reaches it.
    core_->duration = std::max(core_->duration, at);
    return *this;
}

}  // namespace engine
