#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace engine {

class AnimationCurve;
class Object;
class Tween;
class Sequence;

// How a tween repeats: Restart jumps back to the start at each loop; Yoyo
// runs every second loop backwards.
enum class TweenLoop { Restart, Yoyo };

namespace detail {
struct TweenCore;

// The settings and controls that tweens and sequences share. Setters return
// the handle for chaining; every call on an empty or dead handle does nothing.
template <class Self>
class TweenControls {
public:
    // Seconds to wait before the first value is written.
    Self& SetDelay(float seconds);
    // -1 loops for ever; 0 counts as 1.
    Self& SetLoops(int loops, TweenLoop type = TweenLoop::Restart);
    // Tweens default to OutQuad, sequences to Linear.
    Self& SetEase(Ease ease);
    Self& SetEase(EaseCurve curve);
    // Eases by an authored curve (copied).
    Self& SetEase(const AnimationCurve& curve);
    // Advance on unscaled frame time (true) or on scaled time (false, the default).
    Self& SetUpdate(bool unscaledTime);
    // Ties the tween to an object: it dies, without callbacks, when the
    // object is destroyed, and Tweens::Kill(target) finds it.
    Self& SetTarget(const Object* target);
    // Once, when the first value is written (after the delay).
    Self& OnStart(std::function<void()> fn);
    // After every write.
    Self& OnUpdate(std::function<void()> fn);
    // Once, after the last loop's final value is written.
    Self& OnComplete(std::function<void()> fn);

    // Stops the tween where it stands (or, with complete, after jumping to
    // its end and calling OnComplete).
    void Kill(bool complete = false) const;
    // Jumps to the end, calls OnComplete and ends. A tween that loops for
    // ever ends after its current loop.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start (its delay included) and playing.
    void Restart() const;

    // Not killed and not finished (a finished tween is killed).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Ran to its end (by time or Complete).
    bool IsComplete() const;
    // Seconds without the delay: one loop, or all loops (-1 when endless).
    float Duration(bool includeLoops = true) const;
    bool Valid() const { return core_ != nullptr; }

protected:
    std::shared_ptr<TweenCore> core_;
};
}  // namespace detail

// A handle to a running tween. Copies share the tween; it is safe to keep
// one after the tween has ended.
//
// Tweens are advanced by the engine once per frame, after every component's
// Update and after the reactive timers (the subsystems' update phase),
// before routines resume and before LateUpdate. A tween is first advanced in
// the frame after the one it was made in (by that frame's delta time), so a
// 0.5 s tween made before frame 1 at 60 fps writes its end value in frame 30.
// Start values are read when the tween starts (after its delay). A finished
// or killed tween is dropped; Engine::Reset drops every tween.
class Tween : public detail::TweenControls<Tween> {
public:
    Tween() = default;

private:
    friend class Sequence;
    friend class Tweens;
    template <class>
    friend class detail::TweenControls;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) { core_ = std::move(core); }
};

// A timeline of tweens and callbacks played as one tween. Children are added
// before the sequence starts (in the frame it was made); added tweens are
// then driven by the sequence only. Callbacks run when playback passes
// their time going forwards. A sequence dies with any of its targets.
class Sequence : public detail::TweenControls<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the last appended or inserted item.
    Sequence& Join(const Tween& tween);
    // At this time, in seconds from the start.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Append(const Sequence& sequence) { return Append(sequence.AsTween()); }
    Sequence& Join(const Sequence& sequence) { return Join(sequence.AsTween()); }
    Sequence& Insert(float atSeconds, const Sequence& sequence) { return Insert(atSeconds, sequence.AsTween()); }
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far later by this many seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

    Tween AsTween() const { return Tween(core_); }
    operator Tween() const { return AsTween(); }

private:
    friend class Tweens;
    template <class>
    friend class detail::TweenControls;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) { core_ = std::move(core); }
};

}  // namespace engine
