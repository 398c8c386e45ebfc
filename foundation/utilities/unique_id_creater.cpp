#include "foundation/utilities/unique_id_creater.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace kitchen {
namespace {
bool Holds(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

std::vector<int32_t>& UniqueIDCreater::CreatedIds() {
    static std::vector<int32_t> _createdIds;
    // A new run hands out its identifiers afresh: one the last run took
    // would make this run redraw, and every later draw would differ.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { _createdIds.clear(); });
        return true;
    }();
    (void)hooked;
    return _createdIds;
}

int32_t UniqueIDCreater::GetNewID() {
    auto& ids = CreatedIds();
    int32_t id = 0;
    do {
        id = engine::Random::Range(0, 10000000);
    } while (Holds(ids, id));
    ids.push_back(id);
    return id;
}

bool UniqueIDCreater::AddID(int32_t id) {
    auto& ids = CreatedIds();
    if (Holds(ids, id)) {
        engine::Log::Error("----[UniqueIDCreater] ID already [" + std::to_string(id) + "] Exist!!!");
        return false;
    }
    ids.push_back(id);
    return true;
}

void UniqueIDCreater::Clear() { CreatedIds().clear(); }

int32_t IDRandomizer::GetFreeID() const {
    int32_t id = 0;
    do {
        id = engine::Random::Range(0, 1000000);
    } while (Holds(preparedIds, id));
    return id;
}

void IDRandomizer::AddID(int32_t id) {
    if (!Holds(preparedIds, id)) preparedIds.push_back(id);
}

void IDRandomizer::RemoveID(int32_t id) {
    if (auto it = std::find(preparedIds.begin(), preparedIds.end(), id); it != preparedIds.end()) preparedIds.erase(it);
}

}  // namespace kitchen
