#pragma once

namespace kitchen {

// Carried through to the vibration call; every kind is the device's one
// standard vibration.
enum class HapticKind : int {
    None = 0,
    Warning = 1,
    Error = 2,
    Success = 3,
    Light = 4,
    Medium = 5,
    Heavy = 6,
    SelectionChange = 7,
};

}  // namespace kitchen
