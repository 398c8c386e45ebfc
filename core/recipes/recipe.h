#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/recipes/recipe_fields.h"
#include "core/recipes/recipe_stage.h"
#include "engine/core/scriptable_object.h"

namespace kitchen {

// The authored template of one dish kind: its stages with their assets and
// the default numbers. Levels never play a template; they play recipes
// generated from it.
class Recipe : public engine::ScriptableObject, public RecipeFields {
public:
    // A template never sends the ingredient-reward customer.
    bool ShowRewardIngredients() const override { return false; }
    // A new list each time, over the shared stage assets.
    std::vector<std::shared_ptr<IRecipeStage>> Stages() const override;
    bool TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const override;

    float CorrectIngredientMissPenalty() const { return correctIngredientMissPenalty; }
    void SetCorrectIngredientMissPenalty(float value) { correctIngredientMissPenalty = value; }
    float IncorrectIngredientPenalty() const { return incorrectIngredientPenalty; }
    void SetIncorrectIngredientPenalty(float value) { incorrectIngredientPenalty = value; }
    int DefaultCoinsReward() const { return defaultCoinsReward; }
    void SetDefaultCoinsReward(int value) { defaultCoinsReward = value; }
    // The stage assets themselves, in level order.
    const std::vector<std::shared_ptr<RecipeStage>>& StageAssets() const { return stages; }

    // Reads the template; on a malformed member throws before changing anything.
    void FromJson(const nlohmann::json& data) override;

    std::vector<std::shared_ptr<RecipeStage>> stages;
};

}  // namespace kitchen
