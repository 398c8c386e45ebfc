#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/singletons/scriptable_singleton.h"
#include "stations/ingredients/fridge/fridge_container.h"

namespace kitchen {

// The authored tables that connect game identifiers to assets. Every lookup
// takes the first entry of its key in list order.
class ResourceManager : public ScriptableSingleton<ResourceManager> {
public:
    // One kind of fridge compartment: how many ingredient objects it holds
    // and its template.
    struct FridgeContainerInfo {
        FridgeContainer::FridgeContainerData data;
        int ingredientsCount = 0;
        FridgeContainerAsset asset;
    };

    // The first entry whose kind equals data.
    bool TryGetFridgeContainerInfo(const FridgeContainer::FridgeContainerData& data,
                                   FridgeContainerInfo& record) const;

    // A malformed table is logged and keeps its entries.
    void FromJson(const nlohmann::json& data) override;

    std::vector<FridgeContainerInfo> fridgeContainerInfos;
};

void to_json(nlohmann::json& j, const ResourceManager::FridgeContainerInfo& info);
void from_json(const nlohmann::json& j, ResourceManager::FridgeContainerInfo& info);

}  // namespace kitchen
