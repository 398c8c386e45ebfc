#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The game's window: an SDL window with an OpenGL 3.3 core context that
// draws the world's cameras and canvases each frame, and feeds the mouse
// and touch screen to the input layer. The left mouse button is finger 0;
// touch-screen fingers take the lowest free ids; the right button is the
// input's right click. The screen takes the window's size in pixels, so
// canvases and cameras follow a resize.
//
// The headless engine never needs it: only the executable and the window
// tests link it.
class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Kitchen";
        bool vsync = true;
        bool resizable = true;
    };

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether a display can be opened here; the reason when it cannot.
    static bool DisplayAvailable(std::string* reason = nullptr);

    // False, with the reason, when no window or context can be made.
    bool Open(const Options& options, std::string* reason = nullptr);
    bool IsOpen() const;

    // Reads the window's events into the input layer (applied at the next
    // frame start). False once the window was asked to close.
    bool PumpEvents();
    // Draws the world as it stands now, then the overlay.
    void Render();
    // Shows the drawn frame (waits for the display's refresh with vsync).
    void Present();

    // The drawn frame's pixels, RGBA, top row first.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    // Writes the drawn frame as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& path) const;

    // Drawn with Dear ImGui over the game each frame; clicks the overlay
    // takes do not reach the game.
    void SetOverlay(std::function<void()> draw);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
