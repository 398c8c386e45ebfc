#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/recipes/recipe_stage.h"

namespace kitchen {

// Builds an authored recipe stage from its JSON form: {"kind": class name,
// ...its fields}. An unknown or missing kind throws, like a member of the
// wrong type, so that the template being read fails as a whole.
std::shared_ptr<RecipeStage> CreateRecipeStage(const nlohmann::json& data);

// The JSON form of a stage, its kind first; throws for a class the factory
// does not list.
nlohmann::json RecipeStageToJson(const RecipeStage& stage);

// A new stage of the class named kind; none for a name no class has.
std::shared_ptr<RecipeStage> CreateRecipeStageOfKind(std::string_view kind);

}  // namespace kitchen
