#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The device's own features. Headless, a vibration is recorded with the
// frame it happened in; Engine::Reset clears the record.
class Handheld {
public:
    // One standard vibration (no intensity or pattern).
    static void Vibrate();
    static int VibrateCount();
    static const std::vector<std::int64_t>& VibrateFrames();
};

}  // namespace engine
