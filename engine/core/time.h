#pragma once

#include <cstdint>

namespace engine {

// Frame and fixed-step time. Scaled time follows the time scale (0 freezes
// it); unscaled time follows the frame pump. Nothing reads the wall clock.
class Time {
public:
    // Scaled seconds of this frame (the fixed step inside FixedUpdate).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since start.
    static double TimeSinceStart();
    static double UnscaledTime();
    static double RealtimeSinceStartup() { return UnscaledTime(); }
    // Scaled time at the current fixed step.
    static double FixedTime();
    static int64_t FrameCount();
    static bool InFixedStep();
};

}  // namespace engine
