#pragma once

#include <cstdint>

#include "engine/util/math.h"

namespace engine {

// A colour with one byte per channel, as vertex colours are stored.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to 0..1 and rounded to the nearest byte.
    static Color32 FromColor(const Color& c);
    Color ToColor() const;
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// One corner of a UI graphic's mesh, in the graphic's local space.
struct UIVertex {
    Vector3 position{0.0f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0{0.0f};
};

}  // namespace engine
