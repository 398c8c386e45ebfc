#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class PointerEventData;

// Sends UI events to the components that implement a handler interface.
// Only active and enabled components receive; the receivers are gathered
// before the first call, and one that dies or is switched off by an earlier
// handler is skipped.
class ExecuteEvents {
public:
    template <class Handler>
    using Method = void (Handler::*)(PointerEventData&);

    // Calls method on every receiving component of target; false when none.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
        if (!target) return false;
        std::vector<Ref<Component>> receivers;
        for (const auto& c : target->Components())
            if (Receives<Handler>(c.get())) receivers.emplace_back(c.get());
        bool any = false;
        for (const Ref<Component>& r : receivers) {
            Component* c = r.Get();
            if (!Receives<Handler>(c)) continue;
            (dynamic_cast<Handler*>(c)->*method)(data);
            any = true;
        }
        return any;
    }

    // Sends to the nearest object from root upwards that can handle it; the
    // object that handled it, or none.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Method<Handler> method) {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target) Execute<Handler>(target, data, method);
        return target;
    }

    // The nearest object from root upwards with a receiving component.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* g = root; g; g = g->ParentObject())
            if (CanHandle<Handler>(g)) return g;
        return nullptr;
    }

    template <class Handler>
    static bool CanHandle(const GameObject* go) {
        if (!go) return false;
        for (const auto& c : go->Components())
            if (Receives<Handler>(c.get())) return true;
        return false;
    }

private:
    template <class Handler>
    static bool Receives(Component* c) {
        return c && !c->IsDestroyRequested() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c) != nullptr;
    }
};

}  // namespace engine
