#pragma once

#include <vector>

#include "engine/core/event.h"

namespace kitchen {

class Cuttable;

// The registry of live ingredient objects, whole or cut, in registration
// order. An ingredient registers itself when it wakes and leaves when it is
// destroyed, so the pointers listed are always alive. Emptied on an engine
// reset.
class CuttablesController {
public:
    CuttablesController() = delete;

    static const std::vector<Cuttable*>& Cuttables();
    // Raised with each ingredient that leaves the registry.
    static engine::Action<Cuttable*>& OnRemove();

    // Appends it once.
    static void Register(Cuttable* cuttable);
    // Removes it and raises OnRemove, when it is listed.
    static void Unregister(Cuttable* cuttable);
    // Both empty the list without raising anything.
    static void Initialize();
    static void Clear();
};

}  // namespace kitchen
