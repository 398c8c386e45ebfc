#pragma once

#include "engine/util/math.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// The device screen. Headless it is a 1080 × 1920 portrait phone screen at
// 420 dpi unless a test or the command line sets another; the safe area is
// the whole screen. Engine::Reset restores the defaults.
class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below 1 are refused with a warning. The safe area becomes the
    // whole new screen.
    static void SetResolution(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Which orientations automatic rotation may turn to (all by default).
    static bool IsAutorotateAllowed(ScreenOrientation orientation);
    static void SetAutorotateAllowed(ScreenOrientation orientation, bool allowed);
};

}  // namespace engine
