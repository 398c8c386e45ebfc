#pragma once

#include "foundation/ui/screens/screen.h"

namespace kitchen {

// The base of the level and day result screens. Declared for the restaurant
// loop; built with the result screens.
class ResultScreen : public CustomUI::Screen {
public:
    // Set when a day result screen led to the next level; the restaurant loop
    // reads it and clears it when the hub view closes.
    static inline bool IsDayResultScreenShown = false;
};

}  // namespace kitchen
