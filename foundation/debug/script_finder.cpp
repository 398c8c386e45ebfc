/*
 * Scans the components of all live scene objects, compares their short type names with scriptName
 * and records the first owner for each type.
 */
#include "foundation/debug/script_finder.h"

#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "foundation/utilities/type_name.h"

namespace kitchen {

void ScriptFinder::FindScrips() {
    bool found = false;
    for (const auto& object : engine::Engine::AllObjects()) {
        if (!object || object->IsTemplate() || object->IsDestroyRequested()) continue;
        for (const auto& component : object->Components()) {
            if (!component || component->IsDestroyRequested()) continue;
            const engine::Component& live = *component;
            // Taken through a reference, typeid gives the component's actual class, not the base.
            const std::type_info& type = typeid(live);
            if (ShortTypeName(type) != scriptName) continue;
            found = true;
            // An entry from an earlier search is kept too, until Clear is called.
            objectsDict.try_emplace(std::type_index(type), object.get());
        }
    }
    if (!found) engine::Log::Error("Error type name");
}

}  // namespace kitchen
