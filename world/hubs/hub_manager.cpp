/*
 * Finds a hub type's asset link in a table and loads or instantiates the hub through it. Both
 * paths go through TryGetAssetLink and work on the same stored link, so a hub loaded ahead by
 * LoadHubAsync is ready when TryCreateHub needs it.
 */
#include "world/hubs/hub_manager.h"

#include <string>

#include "core/recipes/recipe_json.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "engine/util/math.h"

namespace kitchen {

bool HubManager::TryGetAssetLink(HubType type, AssetLink*& link) {
    link = nullptr;
    for (HubInfo& info : hubInfos)
        if (info.hubType == type) {
            // Points into hubInfos, so the link is valid only until that vector is changed, for
            // example by FromJson.
            link = &info.assetLink;
            return true;
        }
    return false;
}

bool HubManager::TryCreateHub(HubType type, engine::Transform* parent, HubScene*& hubScene) {
    hubScene = nullptr;
    AssetLink* link = nullptr;
    if (!TryGetAssetLink(type, link)) {
        engine::Log::Error("Failed to get AssetLink for " + EnumToString(type));
        return false;
    }
    // Without a parent the hub is placed at the world origin.
    const engine::Vector3 position = parent ? parent->GetPosition() : engine::Vector3(0.0f);
    const engine::Quaternion rotation = parent ? parent->GetRotation() : engine::Quaternion(1, 0, 0, 0);
    engine::GameObject* object = link->Instantiate(position, rotation, parent);
    if (!object) return false;
    hubScene = object->GetComponent<HubScene>();
    return hubScene != nullptr;
}

void HubManager::LoadHubAsync(HubType type, std::function<void()> callback) {
    AssetLink* link = nullptr;
    if (!TryGetAssetLink(type, link)) {
        // A caller that waits for the callback must go on even when there is nothing to load.
        if (callback) callback();
        return;
    }
    link->LoadAsync(std::move(callback));
}

void HubManager::LoadOrderedHubs() {
    for (HubType type : orderedHubTypes) LoadHubAsync(type, nullptr);
}

void HubManager::FromJson(const nlohmann::json& data) {
    recipe_json::ReadOrKeep(data, "HubManager", "hubInfos", hubInfos);
    recipe_json::ReadOrKeep(data, "HubManager", "orderedHubTypes", orderedHubTypes);
}

}  // namespace kitchen
