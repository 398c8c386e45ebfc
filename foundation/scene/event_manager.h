#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace kitchen {

// A bus of named events without arguments on a scene object. Init must run
// before anything else; a manager without its map ignores every call.
class EventManager : public engine::Component {
public:
    using Listener = engine::Callback<>;

    // Creates the map once; later calls keep it.
    void Init();
    void StartListening(const std::string& eventName, const Listener& listener);
    void StopListening(const std::string& eventName, const Listener& listener);
    // Every listener of the name, in the order added; a name nobody listens to does nothing.
    void TriggerEvent(const std::string& eventName);

private:
    struct Run {
        std::unique_ptr<std::map<std::string, engine::CallbackList<>>> eventDictionary;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
