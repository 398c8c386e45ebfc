#pragma once

#include "engine/util/math.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide drawing settings: distance fog (off, grey, exponential squared,
// density 0.01, 0 to 300) and ambient light. Engine::Reset restores them.
class RenderSettings {
public:
    static bool fog;
    static Color fogColor;
    static FogMode fogMode;
    static float fogDensity;
    static float fogStartDistance;
    static float fogEndDistance;
    static Color ambientLight;

    static void ResetToDefaults();
};

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// Global quality switches (all shadows, to 40 units). Engine::Reset restores
// the defaults.
class QualitySettings {
public:
    static ShadowQuality shadows;
    static float shadowDistance;

    static void ResetToDefaults();
};

// What the device's graphics can do (instancing by default); tests set it
// to play other devices.
class SystemInfo {
public:
    static bool supportsInstancing;

    static void ResetToDefaults();
};

}  // namespace engine
