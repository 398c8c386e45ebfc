#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/transform.h"
#include "engine/util/json.h"
#include "foundation/assets/asset_link.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "world/hubs/hub_scene.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// The hub scene asset of each hub type and the order in which the hubs stand
// side by side. Lookups take the first entry of a type.
class HubManager : public ScriptableSingleton<HubManager> {
public:
    struct HubInfo {
        HubType hubType = HubType::None;
        AssetLink assetLink;
        ENGINE_JSON_RECORD(HubInfo, hubType, assetLink)
    };

    const std::vector<HubType>& OrderedHubTypes() const { return orderedHubTypes; }

    // The stored link (it caches what it loads); false and none when the type has no entry.
    bool TryGetAssetLink(HubType type, AssetLink*& link);
    // A hub scene as parent's child at parent's world pose. A type without a
    // link logs "Failed to get AssetLink for <type>" and creates nothing.
    bool TryCreateHub(HubType type, engine::Transform* parent, HubScene*& hubScene);
    // Starts loading the type's asset; the callback runs once it is loaded (at
    // once when it already is, or when the type has no link).
    void LoadHubAsync(HubType type, std::function<void()> callback);
    // Loads every ordered hub ahead of its first use; nothing waits for it.
    void LoadOrderedHubs();

    // A malformed table is logged and keeps its entries.
    void FromJson(const nlohmann::json& data) override;

    std::vector<HubInfo> hubInfos;
    std::vector<HubType> orderedHubTypes;
};

}  // namespace kitchen
