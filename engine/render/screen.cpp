/*
 * Keeps the simulated screen in one file-wide state that every static method reads or writes
 * directly. The setters store plain values and notify nobody, and a reset hook puts the whole
 * state back to its initial values. Changing the resolution also replaces the safe area, so set a
 * custom safe area after the resolution.
 */
#include "engine/render/screen.h"

#include <string>

#include "engine/core/internal/reset_hook.h"
#include "engine/util/log.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotate[4] = {true, true, true, true};
};
ScreenState g_screen;
detail::ResetHook g_reset([] { g_screen = ScreenState{}; });

// Maps an orientation to its slot in the autorotate array. AutoRotation has no slot and gives -1,
// which callers must test before indexing: asking about it reads as not allowed, and setting it
// changes nothing.
int AutorotateIndex(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return 0;
        case ScreenOrientation::PortraitUpsideDown: return 1;
        case ScreenOrientation::LandscapeLeft: return 2;
        case ScreenOrientation::LandscapeRight: return 3;
        default: return -1;
    }
}
}  // namespace

int Screen::Width() { return g_screen.width; }
int Screen::Height() { return g_screen.height; }

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen resolution " + std::to_string(width) + "x" + std::to_string(height) +
                     " is invalid; keeping " + std::to_string(g_screen.width) + "x" +
                     std::to_string(g_screen.height));
        return;
    }
    g_screen.width = width;
    g_screen.height = height;
    // A safe area kept from the old size could reach past the new edges.
    g_screen.safeArea = Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

float Screen::Dpi() { return g_screen.dpi; }
void Screen::SetDpi(float dpi) { g_screen.dpi = dpi; }
Rect Screen::SafeArea() { return g_screen.safeArea; }
void Screen::SetSafeArea(const Rect& area) { g_screen.safeArea = area; }

ScreenOrientation Screen::Orientation() { return g_screen.orientation; }
// Width and height are not swapped here; a caller that wants a landscape size sets the resolution
// too.
void Screen::SetOrientation(ScreenOrientation orientation) { g_screen.orientation = orientation; }

bool Screen::IsAutorotateAllowed(ScreenOrientation orientation) {
    const int i = AutorotateIndex(orientation);
    return i >= 0 && g_screen.autorotate[i];
}

void Screen::SetAutorotateAllowed(ScreenOrientation orientation, bool allowed) {
    const int i = AutorotateIndex(orientation);
    if (i >= 0) g_screen.autorotate[i] = allowed;
}

}  // namespace engine
