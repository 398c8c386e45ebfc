#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/level/level.h"
#include "core/recipes/i_recipe.h"
#include "foundation/assets/resource_asset.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// The level templates; the level number picks one in turn.
class LevelManager : public ScriptableSingleton<LevelManager> {
public:
    using LevelTemplateLink = Tarnwick::AssetSystem::ResourceAsset<Level>;

    struct NewLevelInfo {
        int levelNumber = 0;
        std::shared_ptr<IRecipe> recipe;
    };

    // A level, with no parent, from the template at levelNumber modulo the
    // number of templates, handed to the callback at once. False, with an
    // error, for a negative level number, when there are no templates, or
    // when the template does not load.
    bool TryBuildLevel(const NewLevelInfo& info, std::function<void(Level*)> callback);

    // A malformed list is logged and keeps its entries.
    void FromJson(const nlohmann::json& data) override;

    std::vector<LevelTemplateLink> levels;
};

}  // namespace kitchen
