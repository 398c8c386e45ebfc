#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/recipes/create_fridge_data.h"
#include "core/recipes/recipe_manager_random_data.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// The game's only source of recipes. The current level number is the
// current recipe index; every request generates its recipe again from the
// schedule, the templates and the player's unlocked ingredients.
class RecipeManager : public ScriptableSingleton<RecipeManager> {
public:
    // The player's current level number.
    static int CurrentRecipeIndex();

    std::shared_ptr<IRecipe> GetCurrentRecipe(const IRecipeDaySet*& recipeSet, int& day) const;
    void CalculateCurrentRecipeData(int& day, const IRecipeDaySet*& recipeSet, std::shared_ptr<IRecipe>& recipe,
                                    bool getRecipe) const;
    void CalculateRecipeData(int index, int& day, const IRecipeDaySet*& recipeSet, std::shared_ptr<IRecipe>& recipe,
                             bool getRecipe) const;
    std::vector<std::shared_ptr<IRecipe>> GetRecipes(int daysCount, int& currentRecipeIndex) const;
    const IRecipeDaySet* GetRecipeDaySet(int dayIndex) const;

    const RecipeManagerRandomData& RandomData() const { return randomData; }
    const CreateFridgeData& FridgeData() const { return fridgeData; }

    // Takes the record as the schedule only when it can be played whole:
    // first days, a cycle with at least one slot, and a template in the
    // recipe book for every dish kind it names. Otherwise the schedule stays
    // (with a warning).
    void ApplyRemotes(const RecipeManagerRandomData* recipeManagerRandomData);

    // Authoring aids: the schedule as JSON in randomDataSerializedString
    // (empty choice lists, zero and false members left out), and back
    // through ApplyRemotes.
    void SerializeRandomRecipes();
    void DeserializeRandomRecipes();

    // The schedule reads as the remote record does and passes the same
    // checks; a member that is malformed or fails them keeps its value.
    void FromJson(const nlohmann::json& data) override;

    RecipeManagerRandomData randomData;
    CreateFridgeData fridgeData;
    std::string randomDataSerializedString;

protected:
    void OnInstanceCreated() override { randomData.Initialize(); }
};

}  // namespace kitchen
