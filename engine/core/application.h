#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// The application's lifecycle as the platform reports it: going to the
// background and back, quitting, running short of memory. Headless nothing
// raises these by itself; the executable raises the quit as its run ends,
// and tests raise any of them. Listeners are kept across engine resets
// (those bound to an owner still end with it).
class Application {
public:
    Application() = delete;

    // True when the application goes to the background, false when it comes back.
    static Action<bool>& PauseChanged();
    static Action<>& Quitting();
    static Action<>& LowMemory();

    static void Pause(bool paused) { PauseChanged().Invoke(paused); }
    // Runs the engine's quit hooks (Engine::Quit), then the Quitting
    // listeners, so what the hooks write is there for them (the flush).
    static void Quit();
    static void RaiseLowMemory() { LowMemory().Invoke(); }

    // The application's version, as the build names it.
    static const std::string& Version();
    // The store's identifier of the application.
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    // Hands the address to the platform. Headless nothing opens; every
    // address asked for is recorded, oldest first, until ClearOpenedURLs.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();
    static void ClearOpenedURLs();
};

}  // namespace engine
