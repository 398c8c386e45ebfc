#pragma once

#include "engine/util/math.h"

namespace kitchen {

// What one tap pours: its id is the tap's part type number.
struct Liquid {
    int liquidID = 0;
    engine::Color color = engine::Color::White;
    float transparency = 0.0f;
};

}  // namespace kitchen
