#pragma once

#include "engine/core/event.h"
#include "foundation/tweens/extended_component.h"

namespace kitchen::Quenth {

// What the component tween composites offer: runs to the begin or end state
// after a delay, immediate jumps, and the two arrival events.
class MBTweenAnimationAbstract : public ExtendedComponent {
public:
    virtual engine::Event<>& OnEndStateSetEvent() = 0;
    virtual engine::Event<>& OnBeginStateSetEvent() = 0;
    virtual bool IsAnimationRunning() const = 0;
    virtual void SetIsAnimationRunning(bool running) = 0;
    virtual bool IsInBeginState() const = 0;
    virtual bool IsInEndState() const = 0;
    virtual void SetEndState(float delay) = 0;
    virtual void SetBeginState(float delay) = 0;
    virtual void SetBeginStateImmediately() = 0;
    virtual void SetEndStateImmediately() = 0;
};

}  // namespace kitchen::Quenth
