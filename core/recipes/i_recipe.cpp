/*
 * Implements the scoring rules that recipe classes share. Used ingredients are compared with the
 * recipe's infos to give counts, lists or a penalty, while a level result or a reaction is looked
 * up in the result settings to give coins. The functions keep no state of their own, and both coin
 * paths round through TierCoins so that they agree.
 */
#include "core/recipes/i_recipe.h"

#include <algorithm>
#include <cmath>

#include "core/settings/level_result_settings.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

bool IsUsed(const std::vector<IngredientType>& used, IngredientType type) {
    return std::find(used.begin(), used.end(), type) != used.end();
}

}  // namespace

// Starts with every correct info as missing and takes one off for each that was used. The loop
// runs over the infos, so repeated use counts once and used types outside the recipe are ignored.
// With A, B, C correct and D incorrect, using A, D, D gives 2 missing and 1 incorrect.
void RecipeRules::CountIngredients(const std::vector<RecipeIngredientInfo>& infos,
                                   const std::vector<IngredientType>& used, int& correctMissCount,
                                   int& incorrectCount) {
    correctMissCount = static_cast<int>(
        std::count_if(infos.begin(), infos.end(), [](const RecipeIngredientInfo& i) { return i.isCorrect; }));
    incorrectCount = 0;
    for (const auto& info : infos) {
        if (!IsUsed(used, info.type)) continue;
        if (info.isCorrect)
            --correctMissCount;
        else
            ++incorrectCount;
    }
}

void RecipeRules::ListIngredients(const std::vector<RecipeIngredientInfo>& infos,
                                  const std::vector<IngredientType>& used, std::vector<IngredientType>& missed,
                                  std::vector<IngredientType>& incorrect) {
    missed.clear();
    incorrect.clear();
    // Filled completely before the second pass, which erases the used ones; what remains keeps
    // recipe order and matches the count from CountIngredients.
    for (const auto& info : infos)
        if (info.isCorrect) missed.push_back(info.type);
    for (const auto& info : infos) {
        if (!IsUsed(used, info.type)) continue;
        if (info.isCorrect) {
            if (auto it = std::find(missed.begin(), missed.end(), info.type); it != missed.end()) missed.erase(it);
        } else {
            incorrect.push_back(info.type);
        }
    }
}

// With 2 missing at 10 and 1 incorrect at 5 the total is 25.
float RecipeRules::TotalPenalty(const std::vector<RecipeIngredientInfo>& infos,
                                const std::vector<IngredientType>& used, float correctMissPenalty,
                                float incorrectPenalty) {
    int miss = 0;
    int incorrect = 0;
    CountIngredients(infos, used, miss, incorrect);
    return static_cast<float>(miss) * correctMissPenalty + static_cast<float>(incorrect) * incorrectPenalty;
}

int RecipeRules::TierCoins(float multiplier, int defaultCoinsReward) {
    // Stored as a float so the product is rounded before the ceiling; in double precision 1.1f
    // times 300 lies just above 330 and would pay 331.
    const float product = multiplier * static_cast<float>(defaultCoinsReward);
    return static_cast<int>(std::ceil(product));
}

void RecipeRules::GetResult(float levelResult, int defaultCoinsReward, CustomerReactionType& reaction, int& coins) {
    const ResultInfo* tier = LevelResultSettings::Instance()->GetResultInfo(levelResult);
    // Both outputs are set here too, so callers never read stale values.
    if (!tier) {
        reaction = CustomerReactionType::None;
        coins = 0;
        return;
    }
    reaction = tier->customerReactionType;
    coins = TierCoins(tier->coinsRewardMultiplier, defaultCoinsReward);
}

int RecipeRules::GetReward(CustomerReactionType reaction, int defaultCoinsReward) {
    const ResultInfo* tier = LevelResultSettings::Instance()->GetResultInfo(reaction);
    if (!tier) {
        engine::Log::Error("No result tier for the reaction " + EnumToString(reaction));
        return 0;
    }
    return TierCoins(tier->coinsRewardMultiplier, defaultCoinsReward);
}

// True only means the index is in range; the stored pointer itself is not checked. With 3 stages,
// index 2 succeeds and 3 fails.
bool RecipeRules::TryGetStage(const std::vector<std::shared_ptr<IRecipeStage>>& stages, int index,
                              std::shared_ptr<IRecipeStage>& stage) {
    if (index < 0 || static_cast<size_t>(index) >= stages.size()) {
        stage = nullptr;
        return false;
    }
    stage = stages[static_cast<size_t>(index)];
    return true;
}

std::string RecipeRules::LocalizedName(const std::string& key) {
    return engine::sdk::Plovix::getLocalizedString(key);
}

}  // namespace kitchen
