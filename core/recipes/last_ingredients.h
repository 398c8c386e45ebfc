#pragma once

#include <string_view>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "engine/util/json.h"

namespace kitchen {

// The ingredients unlocked most recently, in unlock order, stored as JSON
// under "last_ingredients_list_key" ({"lastIngredients":[12,40]}). Every
// write is flushed at once.
class LastIngredients {
public:
    struct Data {
        std::vector<IngredientType> lastIngredients;
        ENGINE_JSON_RECORD(Data, lastIngredients)
    };

    static constexpr std::string_view LAST_INGREDIENTS_KEY = "last_ingredients_list_key";

    LastIngredients() = delete;

    // Appends the type (repeats allowed). A stored text that is no record
    // with a list is left as it is, with a warning.
    static void AddIngredient(IngredientType type);
    // The stored list; empty when nothing (or nothing readable) is stored.
    static std::vector<IngredientType> GetIngredients();
    // Stores an empty text.
    static void Clear();
};

}  // namespace kitchen
