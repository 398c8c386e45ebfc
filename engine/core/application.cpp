/*
 * Keeps the application's events, identifier and opened addresses in function-local statics. Each
 * is built on first use, so static initializers elsewhere can subscribe without depending on
 * initialization order.
 */
#include "engine/core/application.h"

#include <utility>

#include "engine/core/engine.h"

namespace engine {

Action<bool>& Application::PauseChanged() {
    static Action<bool> action;
    return action;
}

Action<>& Application::Quitting() {
    static Action<> action;
    return action;
}

void Application::Quit() {
    Engine::Quit();
    Quitting().Invoke();
}

const std::string& Application::Version() {
    static const std::string version = KITCHEN_VERSION;
    return version;
}

Action<>& Application::LowMemory() {
    static Action<> action;
    return action;
}

namespace {

std::string& IdentifierSlot() {
    static std::string identifier = "com.kitchen.game";
    return identifier;
}

std::vector<std::string>& OpenedSlot() {
    static std::vector<std::string> opened;
    return opened;
}

}  // namespace

// Returns the stored string itself, so a reference kept by a caller shows a later SetIdentifier.
const std::string& Application::Identifier() { return IdentifierSlot(); }
void Application::SetIdentifier(std::string identifier) { IdentifierSlot() = std::move(identifier); }
void Application::OpenURL(std::string_view url) { OpenedSlot().emplace_back(url); }
// This is the live list: a later OpenURL may move its elements, so copy it to keep a snapshot.
const std::vector<std::string>& Application::OpenedURLs() { return OpenedSlot(); }
void Application::ClearOpenedURLs() { OpenedSlot().clear(); }

}  // namespace engine
