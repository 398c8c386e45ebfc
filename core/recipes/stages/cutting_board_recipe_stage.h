#pragma once

#include <utility>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "core/recipes/recipe_stage.h"

namespace kitchen {

class CuttingBoardRecipeStage : public RecipeStage {
public:
    // How many pieces of an ingredient the board spawns itself.
    struct IngredientInfo {
        IngredientType ingredientType = IngredientType::None;
        int count = 1;

        bool operator==(const IngredientInfo&) const = default;
        ENGINE_JSON_RECORD(IngredientInfo, ingredientType, count)
    };
    // One step of the cutting ladder.
    struct CuttingProgressInfo {
        float needCutCountFactor = 0.0f;
        int coinsReward = 0;
        float penalty = 0.0f;

        ENGINE_JSON_RECORD(CuttingProgressInfo, needCutCountFactor, coinsReward, penalty)
    };

    LevelStageType CurrentLevelStageType() const override { return LevelStageType::CuttingBoardStage; }

    const std::vector<IngredientInfo>& IngredientsInfos() const { return ingredientsInfos; }
    int MaxIngredientsCount() const { return maxIngredientsCount; }
    const std::vector<CuttingProgressInfo>& CuttingProgressInfos() const { return cuttingProgressInfos; }
    // Whether the board spawns the ingredients itself (the level then has no
    // fridge stage); written by the recipe generator.
    bool SpawnObjects() const { return spawnObjects; }
    void SetSpawnObjects(bool value) { spawnObjects = value; }
    void SetIngredients(std::vector<IngredientInfo> newIngredientsInfos) {
        ingredientsInfos = std::move(newIngredientsInfos);
    }

    std::vector<IngredientInfo> ingredientsInfos;
    int maxIngredientsCount = 7;
    std::vector<CuttingProgressInfo> cuttingProgressInfos;
    RECIPE_STAGE_FIELDS(RecipeStage, ingredientsInfos, maxIngredientsCount, cuttingProgressInfos)

private:
    bool spawnObjects = false;
};

}  // namespace kitchen
