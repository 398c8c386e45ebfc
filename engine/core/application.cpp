#include "engine/core/application.h"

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

}  // namespace engine
