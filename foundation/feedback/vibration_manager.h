#pragma once

#include "foundation/feedback/haptic_kind.h"
#include "foundation/persistence/prefs_reactive_property.h"

namespace kitchen {

// The persisted vibration switch and the device vibration.
struct VibrationManager {
    VibrationManager() = delete;

    // Bound to "is_vibration_enabled", default true; made on first use (and
    // again after an engine reset, reading the store anew).
    static BoolPrefsReactiveProperty& IsVibrationEnabled();
    // The device's standard vibration while the switch is on.
    static void PlayTaptic(HapticKind kind);
};

}  // namespace kitchen
