/*
 * Fills the authored tables from JSON and answers lookups by searching them linearly. The lookups
 * here, except the fridge one, go through FindFirst, and those for sprites then load the found
 * path through LoadSprite. A sprite lookup writes its out parameter even when it fails, as null,
 * while a record lookup leaves the caller's record untouched on a miss.
 */
#include "core/assets/resource_manager.h"

#include <string>

#include "core/recipes/recipe_json.h"
#include "engine/core/assets.h"
#include "engine/util/log.h"

namespace kitchen {

// The keys must stay the same as those from_json reads, or a written entry could not be read back.
void to_json(nlohmann::json& j, const ResourceManager::FridgeContainerInfo& info) {
    j = nlohmann::json{{"data", info.data}, {"ingredientsCount", info.ingredientsCount}, {"asset", info.asset}};
}

void from_json(const nlohmann::json& j, ResourceManager::FridgeContainerInfo& info) {
    recipe_json::Read(j, "data", info.data);
    recipe_json::Read(j, "ingredientsCount", info.ingredientsCount);
    recipe_json::Read(j, "asset", info.asset);
}

namespace {

// The result points into the vector itself, so it holds only until the table changes; the callers
// use it at once. Null means no entry has the key.
template <class Info, class Key, class KeyOf>
const Info* FindFirst(const std::vector<Info>& infos, Key key, KeyOf keyOf) {
    for (const Info& info : infos)
        if (keyOf(info) == key) return &info;
    return nullptr;
}

// The entry's sprite, true only when it loads.
template <class Info>
bool LoadedSprite(const Info* info, const std::string Info::*field, engine::Sprite*& sprite) {
    // The member pointer picks the string that holds the path, which lets recipe, hub and customer
    // records share this code. A missing entry and a sprite that does not load give the same
    // false.
    sprite = info ? ResourceManager::LoadSprite(info->*field) : nullptr;
    return sprite != nullptr;
}

}  // namespace

engine::Sprite* ResourceManager::LoadSprite(const std::string& path) {
    return path.empty() ? nullptr : engine::Assets::Load<engine::Sprite>(path);
}

bool ResourceManager::TryGetIngredientSprite(IngredientType type, engine::Sprite*& sprite) const {
    const auto* info = FindFirst(ingredientsSprites, type, [](const auto& i) { return i.type; });
    sprite = info ? LoadSprite(info->sprite) : nullptr;
    // The result speaks of the entry, not of the sprite: an entry with an empty path gives true
    // and a null sprite, so callers must check the pointer as well.
    return info != nullptr;
}

bool ResourceManager::TryGetRecipeSprite(RecipeResultType type, engine::Sprite*& sprite) const {
    return LoadedSprite(FindFirst(recipeSpriteInfos, type, [](const auto& i) { return i.type; }),
                        &RecipeSpriteInfo::sprite, sprite);
}

bool ResourceManager::TryGetHubSprite(HubType type, engine::Sprite*& sprite) const {
    return LoadedSprite(FindFirst(hubInfos, type, [](const auto& i) { return i.hubType; }), &HubInfo::hubSprite,
                        sprite);
}

bool ResourceManager::TryGetCustomerSprite(CustomerType type, engine::Sprite*& sprite) const {
    return LoadedSprite(FindFirst(customerInfos, type, [](const auto& i) { return i.customerType; }),
                        &CustomerInfo::customerSprite, sprite);
}

bool ResourceManager::TryGetCurrencyInfo(CurrencyType type, CurrencyInfo& record) const {
    const auto* info = FindFirst(currencyInfos, type, [](const auto& i) { return i.currencyType; });
    // The whole record is copied, so the caller's copy does not depend on the table afterwards.
    if (info) record = *info;
    return info != nullptr;
}

bool ResourceManager::TryGetHubInfo(HubType type, HubInfo& record) const {
    const auto* info = FindFirst(hubInfos, type, [](const auto& i) { return i.hubType; });
    if (info) record = *info;
    return info != nullptr;
}

bool ResourceManager::TryGetFridgeContainerInfo(const FridgeContainerKind& data,
                                                FridgeContainerInfo& record) const {
    for (const auto& info : fridgeContainerInfos)
        if (info.data == data) {
            record = info;
            return true;
        }
    return false;
}

void ResourceManager::FromJson(const nlohmann::json& data) {
    // The strings are the keys of the authored data, so renaming a member must leave its string as
    // it is.
    recipe_json::ReadOrKeep(data, "ResourceManager", "ingredients", ingredients);
    recipe_json::ReadOrKeep(data, "ResourceManager", "ingredientsSprites", ingredientsSprites);
    recipe_json::ReadOrKeep(data, "ResourceManager", "recipeSpriteInfos", recipeSpriteInfos);
    recipe_json::ReadOrKeep(data, "ResourceManager", "currencyInfos", currencyInfos);
    recipe_json::ReadOrKeep(data, "ResourceManager", "hubInfos", hubInfos);
    recipe_json::ReadOrKeep(data, "ResourceManager", "customerInfos", customerInfos);
    recipe_json::ReadOrKeep(data, "ResourceManager", "fridgeContainerInfos", fridgeContainerInfos);
}

}  // namespace kitchen
