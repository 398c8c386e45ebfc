/*
 * Finds a hub's authored entry by walking the list, and reads that list from JSON through the
 * shared recipe helper.
 */
#include "content/hub_catalog.h"

#include "core/recipes/recipe_json.h"

namespace kitchen::content {

const HubSceneInfo* HubCatalog::Find(HubType type) const {
    for (const HubSceneInfo& info : hubs)
        if (info.hubType == type) return &info;
    return nullptr;
}

void HubCatalog::FromJson(const nlohmann::json& data) { recipe_json::ReadOrKeep(data, "HubCatalog", "hubs", hubs); }

}  // namespace kitchen::content
