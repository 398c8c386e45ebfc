#pragma once

#include "engine/core/time.h"

namespace engine {

// An engine service driven by the frame pump (input, physics, tweens,
// timers, audio, ...). Subsystems run in ascending order within a phase;
// each hook is handed the frame's times.
class Subsystem {
public:
    explicit Subsystem(int order = 0) : order_(order) {}
    virtual ~Subsystem();
    int Order() const { return order_; }

    virtual void OnFrameStart(const FrameTimes&) {}
    // After the components' FixedUpdate of each fixed step.
    virtual void OnFixedStep(const FrameTimes&) {}
    // After the components' Update.
    virtual void OnUpdate(const FrameTimes&) {}
    // After the components' LateUpdate.
    virtual void OnLateUpdate(const FrameTimes&) {}
    virtual void OnEndOfFrame(const FrameTimes&) {}
    // The engine was reset (tests): drop every state.
    virtual void OnReset() {}

private:
    int order_;
};

}  // namespace engine
