/*
 * Turns a level number into a new level instance by cycling through the template list, and hands
 * it to the caller through a callback.
 */
#include "core/level/level_manager.h"

#include <string>

#include "core/recipes/recipe_json.h"
#include "engine/util/log.h"

namespace kitchen {

bool LevelManager::TryBuildLevel(const NewLevelInfo& info, std::function<void(Level*)> callback) {
    if (info.levelNumber < 0) {
        engine::Log::Error("LevelManager: level number " + std::to_string(info.levelNumber) +
                           " is negative; no level is built");
        return false;
    }
    if (levels.empty()) {
        engine::Log::Error("LevelManager: there are no level templates; no level is built");
        return false;
    }
    // The checks above keep the number non-negative and the divisor above zero. With 3 templates,
    // level 7 takes index 1.
    Level* level = levels[static_cast<size_t>(info.levelNumber) % levels.size()].Instantiate();
    if (!level) return false;
    if (callback) callback(level);
    return true;
}

void LevelManager::FromJson(const nlohmann::json& data) {
    recipe_json::ReadOrKeep(data, "LevelManager", "levels", levels);
}

}  // namespace kitchen
