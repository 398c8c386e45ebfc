#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace kitchen {

// Debug aid: finds the scene objects that carry a component type given by
// its name (the class name without namespaces).
class ScriptFinder : public engine::Component {
public:
    std::string scriptName;

    // Fills the map with the object found for the named type; with no live
    // component of that name logs "Error type name". The map holds one object
    // per type: the first one found.
    void FindScrips();
    void Clear() { objectsDict.clear(); }
    const std::map<std::type_index, engine::Ref<engine::GameObject>>& ObjectsDict() const { return objectsDict; }

private:
    std::map<std::type_index, engine::Ref<engine::GameObject>> objectsDict;
};

}  // namespace kitchen
