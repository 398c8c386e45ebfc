/*
 * Stores one factory per stage kind in a single table and runs it for each Make call.
 */
#include "core/level/autoplay/stage_drivers.h"

#include <map>
#include <utility>

namespace kitchen {

namespace {
std::map<LevelStageType, StageDrivers::Factory>& Table() {
    static std::map<LevelStageType, StageDrivers::Factory> table;
    return table;
}
}  // namespace

void StageDrivers::Register(LevelStageType kind, Factory factory) {
    // Storing an empty factory would make Has answer true while Make threw, so the entry is erased
    // instead.
    if (factory)
        Table()[kind] = std::move(factory);
    else
        Table().erase(kind);
}

std::unique_ptr<StageDriver> StageDrivers::Make(LevelStageType kind) {
    const auto it = Table().find(kind);
    return it == Table().end() ? nullptr : it->second();
}

bool StageDrivers::Has(LevelStageType kind) { return Table().count(kind) != 0; }

}  // namespace kitchen
