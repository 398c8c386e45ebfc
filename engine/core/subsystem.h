#pragma once

namespace engine {

// An engine service driven by the frame pump (input, physics, tweens,
// timers, audio, ...). Subsystems run in ascending order within a phase.
class Subsystem {
public:
    explicit Subsystem(int order = 0) : order_(order) {}
    virtual ~Subsystem();
    int Order() const { return order_; }

    virtual void OnFrameStart() {}
    // After the components' FixedUpdate of each fixed step.
    virtual void OnFixedStep() {}
    // After the components' Update.
    virtual void OnUpdate() {}
    // After the components' LateUpdate.
    virtual void OnLateUpdate() {}
    virtual void OnEndOfFrame() {}
    // The engine was reset (tests): drop every state.
    virtual void OnReset() {}

private:
    int order_;
};

}  // namespace engine
