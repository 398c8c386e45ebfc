#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

// The first enabled component of type T (a class or an interface a component
// implements) on an object active in the loaded scenes, in creation order;
// none when there is none. Templates and objects being destroyed are skipped.
template <class T>
T* FindObjectOfType() {
    for (const auto& object : Engine::AllObjects()) {
        // A template is never active in the hierarchy.
        if (!object || object->IsDestroyRequested() || !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (!component || component->IsDestroyRequested() || !component->IsEnabled()) continue;
            if (auto* found = ComponentCast<T>(component.get())) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
