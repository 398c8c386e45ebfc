#pragma once

#include <memory>
#include <vector>

#include "core/level/level.h"
#include "core/level/table.h"
#include "core/recipes/i_recipe.h"
#include "engine/core/transform.h"

namespace kitchen {

// Makes one stage per recipe stage from the level's stage templates and lays
// the stages and the kitchen's tables out in a row that ends at x = 0, where
// the customer's table stands. Made for one build.
class LevelBuilder {
public:
    LevelBuilder(std::vector<Level::LevelStageInfo>& levelStageInfos, const Table* commonTableTemplate,
                 const Table* customerTableTemplate);

    // The built stages in row order. A recipe stage whose kind has no stage
    // template, an empty recipe stage, and a template that makes no stage
    // are skipped.
    std::vector<LevelStage*> Build(const std::shared_ptr<IRecipe>& recipe, Level* level, engine::Transform* parent);
    // A table from the template under parent at local (x, 0, 0), unrotated.
    Table* CreateTable(const Table* tableTemplate, engine::Transform* parent, float x);

private:
    LevelStage* CreateStage(const IRecipeStage& recipeStage, engine::Transform* parent);

    std::vector<Level::LevelStageInfo>& _levelStageInfos;
    const Table* _commonTableTemplate;
    const Table* _customerTableTemplate;
};

}  // namespace kitchen
