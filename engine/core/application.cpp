#include "engine/core/application.h"

namespace engine {

Action<bool>& Application::PauseChanged() {
    static Action<bool> action;
    return action;
}

Action<>& Application::Quitting() {
    static Action<> action;
    return action;
}

Action<>& Application::LowMemory() {
    static Action<> action;
    return action;
}

}  // namespace engine
