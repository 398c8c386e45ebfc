#pragma once

#include "engine/core/event.h"

namespace kitchen::MTweens {

enum class MTweenState : int { None = 0, PlayedForward = 1, BeginState = 2, Pause = 3, PlayedBackward = 4, EndState = 5 };
enum class LoopType : int { None = 0, Loop = 1, PingPong = 2 };
enum class EasingMethod : int { None = 0, Curve = 1, EaseIn = 2, EaseOut = 3, EaseInOut = 4 };

// The state rule of a clock move, shared by tweens and composites: moving
// the clock forward plays forward unless at the end, backward plays backward
// unless at the beginning. False when the move changes nothing.
inline bool ApplyClockMove(float time, float clock, MTweenState& state) {
    if (time > clock && state != MTweenState::EndState)
        state = MTweenState::PlayedForward;
    else if (time < clock && state != MTweenState::BeginState)
        state = MTweenState::PlayedBackward;
    else
        return false;
    return true;
}

// What every tween and tween composite offers its callers.
class IMTween {
public:
    virtual ~IMTween() = default;
    virtual engine::Event<>& OnSetBeginState() = 0;
    virtual engine::Event<>& OnSetEndState() = 0;
    virtual MTweenState CurrentState() const = 0;
    virtual float CurrentTime() const = 0;
    virtual float Duration() const = 0;
    virtual void PlayForward() = 0;
    virtual void Pause() = 0;
    virtual void PlayBackward() = 0;
    virtual void SetBeginState() = 0;
    virtual void SetEndState() = 0;
};

}  // namespace kitchen::MTweens
