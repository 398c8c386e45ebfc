/*
 * Fills a recipe template from JSON and hands out its stages. Loading works on local copies of the
 * members and stores them only after the last read and stage creation, so an exception on the way
 * leaves the template as it was. Stage lookup goes through the list that Stages() builds and
 * leaves the index handling to RecipeRules.
 */
#include "core/recipes/recipe.h"

#include "core/recipes/recipe_json.h"
#include "core/recipes/recipe_stage_factory.h"

namespace kitchen {

// A vector of RecipeStage pointers does not convert to a vector of IRecipeStage pointers, so the
// range constructor converts them one by one.
std::vector<std::shared_ptr<IRecipeStage>> Recipe::Stages() const { return {stages.begin(), stages.end()}; }

bool Recipe::TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const {
    return RecipeRules::TryGetStage(Stages(), index, stage);
}

void Recipe::FromJson(const nlohmann::json& data) {
    using recipe_json::Read;
    // Each local starts from the current value, so a member that Read leaves untouched is written
    // back unchanged.
    auto name = recipeName;
    auto rewardCustomer = showRewardCustomer;
    auto result = resultType;
    auto infos = ingredientInfos;
    auto ladder = ingredientCountInfos;
    auto missPenalty = correctIngredientMissPenalty;
    auto incorrectPenalty = incorrectIngredientPenalty;
    auto coins = defaultCoinsReward;
    auto item = unlockedItem;
    auto surpriseBox = showSurpriseBox;
    auto level = levelType;
    auto stageAssets = stages;
    Read(data, "recipeName", name);
    Read(data, "showRewardCustomer", rewardCustomer);
    Read(data, "resultType", result);
    Read(data, "ingredientInfos", infos);
    Read(data, "ingredientCountInfos", ladder);
    Read(data, "correctIngredientMissPenalty", missPenalty);
    Read(data, "incorrectIngredientPenalty", incorrectPenalty);
    Read(data, "defaultCoinsReward", coins);
    Read(data, "unlockedItem", item);
    Read(data, "showSurpriseBox", surpriseBox);
    Read(data, "levelType", level);
    // A missing or null list keeps the current stages, while an empty array removes them. get_ref
    // throws when the value is not an array.
    if (const auto it = data.find("stages"); it != data.end() && !it->is_null()) {
        stageAssets.clear();
        for (const auto& stage : it->get_ref<const nlohmann::json::array_t&>())
            stageAssets.push_back(CreateRecipeStage(stage));
    }
    recipeName = std::move(name);
    showRewardCustomer = rewardCustomer;
    resultType = result;
    ingredientInfos = std::move(infos);
    ingredientCountInfos = std::move(ladder);
    correctIngredientMissPenalty = missPenalty;
    incorrectIngredientPenalty = incorrectPenalty;
    defaultCoinsReward = coins;
    unlockedItem = item;
    showSurpriseBox = surpriseBox;
    levelType = level;
    stages = std::move(stageAssets);
}

}  // namespace kitchen
