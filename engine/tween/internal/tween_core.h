#pragma once
// State of a tween, shared by its handles.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;

namespace detail {

struct TweenCore {
    enum class Kind { Tweener, Sequence };
    struct Item {
        float at = 0.0f;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };

    Kind kind = Kind::Tweener;

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;  // one loop; a sequence's timeline length
    int loops = 1;          // -1: endless
    TweenLoop loopType = TweenLoop::Restart;
    Ease ease = Ease::OutQuad;
    EaseCurve curve;
    bool unscaled = false;
    const Object* target = nullptr;
    std::weak_ptr<void> targetLife;
    std::function<void()> onStart, onUpdate, onComplete;

    // A tweener reads its start values, then writes an eased share 0..1.
    std::function<void()> capture;
    std::function<void(float)> apply;

    // A sequence's timeline.
    std::vector<Item> items;
    float lastAt = 0.0f;  // where Join places a tween

    // Playback.
    bool killed = false;
    bool paused = false;
    bool started = false;  // start values read, OnStart called
    bool complete = false;
    bool nested = false;  // driven by a sequence
    int64_t createdFrame = 0;
    double elapsed = 0.0;       // seconds advanced, delay included
    double position = -1.0;     // last time written on the full timeline
    double contentPos = -1.0;   // a sequence's last local time in its loop
    int64_t loopIndex = 0;      // the loop last written
};

// Delay plus every loop; infinity when endless.
double FullDuration(const TweenCore& c);
bool TargetsAlive(const TweenCore& c);
bool HoldsTarget(const TweenCore& c, const Object* target);
// Writes the tween at time t of its full timeline.
void Goto(TweenCore& c, double t);
// Marks the tween and everything it holds as dead.
void KillCore(TweenCore& c);
// Drops callbacks and captures, so nothing stays alive through a dead tween.
void ReleaseCore(TweenCore& c);
void CompleteCore(TweenCore& c);

// Made by the tween system, which advances it from the next frame on.
std::shared_ptr<TweenCore> NewTweenCore(TweenCore::Kind kind);

}  // namespace detail
}  // namespace engine
