#pragma once

#include <cstdint>

namespace engine {

// Times are often floats (0.3f sits just above 0.3): every comparison of
// time allows this much, far below a frame, so a time lands on the frame it
// names.
inline constexpr double kTimeTolerance = 1e-6;

// Whether the clock reading `now` has reached `due`, within the tolerance.
constexpr bool TimeReached(double now, double due) { return now + kTimeTolerance >= due; }

// The times of the current frame. The frame pump keeps the one clock and
// hands it to every subsystem's phase hooks; inside a fixed step the fixed
// fields are those of that step.
struct FrameTimes {
    int64_t frame = 0;      // frames pumped since start; the first is 1
    int64_t fixedStep = 0;  // fixed steps run since start
    double time = 0.0;      // scaled seconds since start, as of this frame
    double unscaledTime = 0.0;
    double fixedTime = 0.0;      // scaled time at the latest fixed step
    double delta = 0.0;          // scaled seconds this frame advanced
    double unscaledDelta = 0.0;  // the frame pump's frame time
    float fixedDelta = 0.02f;    // seconds of one fixed step
    bool inFixedStep = false;
};

// Frame and fixed-step time. Scaled time follows the time scale (0 freezes
// it); unscaled time follows the frame pump. Nothing reads the wall clock.
class Time {
public:
    // The current frame's times, for code that runs outside a phase hook.
    static const FrameTimes& Now();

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
