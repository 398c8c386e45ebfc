#pragma once
// The window tests' fixture: a real window (under the tests' own Xvfb when
// there is no display) that plays a frame, draws it and reads back what a
// person would see, with colours compared within a tolerance.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"
#include "engine/window/window.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {

// The names every window test reads pixels and places with.
using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

}  // namespace kitchen

namespace kitchen::testing {

// Channel distance a drawn colour may have from the expected one.
inline constexpr float kColourTolerance = 0.12f;

inline std::string Describe(const engine::Color& c) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", c.r, c.g, c.b);
    return text;
}

inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = kColourTolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

class WindowTest : public EngineTest {
protected:
    // The window's size; a fixture may set other values in its constructor.
    int windowWidth = 200;
    int windowHeight = 300;

    void SetUp() override {
        EngineTest::SetUp();
        std::string why;
        if (!engine::Window::DisplayAvailable(&why)) GTEST_SKIP() << "no display for the window tests: " << why;
        window = std::make_unique<engine::Window>();
        engine::Window::Options options;
        options.width = windowWidth;
        options.height = windowHeight;
        options.vsync = false;
        ASSERT_TRUE(window->Open(options, &why)) << why;
        ASSERT_EQ(engine::Screen::Width(), windowWidth);
    }
    void TearDown() override {
        window.reset();
        EngineTest::TearDown();
    }

    // Plays frames, draws the last one and reads back what the window shows.
    void Frame(int frames = 1) {
        engine::Engine::Step(frames);
        window->Render();
        pixels = window->ReadPixels(width, height);
    }
    // The pixel at screen point (x, y), from the bottom-left as the input and
    // cameras count; outside the frame a failure and black.
    engine::Color At(float x, float y) const {
        const int px = static_cast<int>(x), py = height - 1 - static_cast<int>(y);
        if (px < 0 || py < 0 || px >= width || py >= height) {
            ADD_FAILURE() << "(" << x << ", " << y << ") is outside the " << width << " x " << height << " frame";
            return engine::Color::Black;
        }
        const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4;
        return engine::Color(pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, 1.0f);
    }
    engine::Color At(const engine::Vector2& p) const { return At(p.x, p.y); }
    // Pixels in the rectangle (screen pixels) brighter than a dark background.
    int LitPixels(const engine::Rect& r) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const engine::Color c = At(static_cast<float>(x), static_cast<float>(y));
                if (c.r + c.g + c.b > 0.6f) ++n;
            }
        return n;
    }
    // Pixels in the rectangle within tolerance of colour.
    int PixelsNear(const engine::Rect& r, const engine::Color& colour, float tolerance = kColourTolerance) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                if (Near(At(static_cast<float>(x), static_cast<float>(y)), colour, tolerance)) ++n;
        return n;
    }

    std::unique_ptr<engine::Window> window;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

// The game's own window: a phone held upright.
class PhoneWindowTest : public WindowTest {
protected:
    PhoneWindowTest() {
        windowWidth = 540;
        windowHeight = 960;
    }
};

}  // namespace kitchen::testing
