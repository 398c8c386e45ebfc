#include "core/assets/resource_manager.h"

#include <exception>
#include <string>

#include "core/recipes/recipe_json.h"
#include "engine/util/log.h"

namespace kitchen {

void to_json(nlohmann::json& j, const ResourceManager::FridgeContainerInfo& info) {
    j = nlohmann::json{{"data", info.data}, {"ingredientsCount", info.ingredientsCount}, {"asset", info.asset}};
}

void from_json(const nlohmann::json& j, ResourceManager::FridgeContainerInfo& info) {
    recipe_json::Read(j, "data", info.data);
    recipe_json::Read(j, "ingredientsCount", info.ingredientsCount);
    recipe_json::Read(j, "asset", info.asset);
}

bool ResourceManager::TryGetFridgeContainerInfo(const FridgeContainer::FridgeContainerData& data,
                                                FridgeContainerInfo& record) const {
    for (const auto& info : fridgeContainerInfos)
        if (info.data == data) {
            record = info;
            return true;
        }
    return false;
}

void ResourceManager::FromJson(const nlohmann::json& data) {
    try {
        recipe_json::Read(data, "fridgeContainerInfos", fridgeContainerInfos);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ResourceManager: fridgeContainerInfos is malformed (") + e.what() +
                             "); it keeps its entries");
    }
}

}  // namespace kitchen
