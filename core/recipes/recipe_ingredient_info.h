#pragma once

#include "core/recipes/ingredient_type.h"
#include "engine/util/json.h"
#include "foundation/utilities/deep_copy.h"

namespace kitchen {

// An ingredient of an order: a correct one belongs in the dish, an incorrect
// one is a distractor that must stay out.
struct RecipeIngredientInfo {
    IngredientType type = IngredientType::None;
    bool isCorrect = false;

    bool operator==(const RecipeIngredientInfo&) const = default;
    ENGINE_JSON_RECORD(RecipeIngredientInfo, type, isCorrect)
};

// One step of the fridge reward ladder: filling the scales to count (of the
// largest count) earns coinsReward.
struct IngredientCountInfo : IDuplicatable<IngredientCountInfo> {
    int count = 0;
    int coinsReward = 0;

    IngredientCountInfo() = default;
    IngredientCountInfo(int stepCount, int coins) : count(stepCount), coinsReward(coins) {}

    IngredientCountInfo Duplicate() const override { return IngredientCountInfo(count, coinsReward); }

    friend bool operator==(const IngredientCountInfo& a, const IngredientCountInfo& b) {
        return a.count == b.count && a.coinsReward == b.coinsReward;
    }
    ENGINE_JSON_RECORD(IngredientCountInfo, count, coinsReward)
};

}  // namespace kitchen
