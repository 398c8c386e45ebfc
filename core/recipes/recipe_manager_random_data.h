#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/recipes/fridge_recipe_stage_new.h"
#include "core/recipes/ingredient_category.h"
#include "core/recipes/recipe_day_set.h"
#include "core/recipes/shop_ingredients.h"
#include "core/recipes/stages/fridge_recipe_stage.h"
#include "stations/ingredients/fridge/kinds/fridge_opening_type.h"
#include "stations/serving/kinds/bead_sort_containers_set_type.h"

namespace kitchen {

class RecipeManagerRandomData;

// One recipe slot of a day: the dish kind (or a choice of kinds), what the
// recipe carries and how many correct and incorrect ingredients to draw.
struct RandomRecipeInfo {
    RecipeResultType resultType = RecipeResultType::None;
    // When not empty, the slot offers a choice of these dish kinds.
    std::optional<std::vector<RecipeResultType>> selectiveResultTypes = std::vector<RecipeResultType>{};
    ContentItem::ContentItemType unlockedItem = ContentItem::ContentItemType::None;
    bool showSurpriseBox = false;
    ::kitchen::LevelType levelType = ::kitchen::LevelType::Default;
    IngredientType unlockIngredient = IngredientType::None;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::ThreeRows;
    // Narrows the reward ladder to the correct ingredients' compartments only.
    bool isStrict = false;
    bool showRewardCustomer = false;
    bool showRewardIngredients = false;
    int correctCount = 0;
    int incorrectCount = 0;
    // The cutting board spawns the ingredients itself; the level has no fridge.
    bool spawnObjects = false;
    // The slot's seed, assigned at initialisation; never written.
    int randomSeed = 0;

    bool HasSelectiveResultTypes() const { return selectiveResultTypes && !selectiveResultTypes->empty(); }
    // A field-by-field copy with a list of its own.
    RandomRecipeInfo GetCopy() const { return *this; }
    // An empty choice list becomes missing, so that it is not written.
    void OptimizeBeforeSerialization();
};

// The bead-sort board kinds the bead-sort stage draws from.
struct BeadSortTypes {
    struct Info {
        BeadSortContainersSetType beadSortContainersSetType = BeadSortContainersSetType::Containers3;
        std::string key;
    };
    std::vector<Info> types;
};

// One day of the schedule with its recipe slots.
class RecipeRandomDaySet : public IRecipeDaySet {
public:
    int RecipesCount() const override { return static_cast<int>(recipes.size()); }
    ::kitchen::DayEventType DayEventType() const override { return dayEventType; }
    ::kitchen::CustomerType CustomerType() const override { return customerType; }
    ::kitchen::HubType HubType() const override { return hubType; }
    std::shared_ptr<IRecipe> GetRecipe(int index) const override;
    // The slot whose seed is the recipe's id (a generated recipe only); 0 otherwise.
    int IndexOf(const IRecipe* recipe) const override;

    // Remembers its owner and gives slot i the seed seed + i.
    void Initialize(const RecipeManagerRandomData* data, int seed);
    void OptimizeBeforeSerialization();
    // One generated recipe per slot, in order; slots that cannot be generated are left out.
    std::vector<std::shared_ptr<IRecipe>> CreateRecipes() const;

    ::kitchen::CustomerType customerType = ::kitchen::CustomerType::Default;
    ::kitchen::DayEventType dayEventType = ::kitchen::DayEventType::None;
    ::kitchen::HubType hubType = ::kitchen::HubType::Default;
    std::vector<RandomRecipeInfo> recipes;

private:
    const RecipeManagerRandomData* owner_ = nullptr;
};

// The recipe schedule: the days played once, then a cycle of days repeated
// for ever, every slot generated from its seed on each request.
class RecipeManagerRandomData : public IRecipeManagerData {
public:
    RecipeManagerRandomData() = default;
    // Copies and moves re-link the day sets to their new owner.
    RecipeManagerRandomData(const RecipeManagerRandomData& other);
    RecipeManagerRandomData(RecipeManagerRandomData&& other) noexcept;
    RecipeManagerRandomData& operator=(const RecipeManagerRandomData& other);
    RecipeManagerRandomData& operator=(RecipeManagerRandomData&& other) noexcept;

    std::shared_ptr<IRecipe> GetCurrentRecipe(const IRecipeDaySet*& recipeSet, int& day) const override;
    // Days of slots are walked through the first days, then through the
    // cycle. An index beyond the first days with no cycle slots, or a
    // negative one, is logged and gives day 0 with no day set.
    void CalculateRecipeData(int index, int& day, const IRecipeDaySet*& recipeSet, std::shared_ptr<IRecipe>& recipe,
                             bool getRecipe) const override;
    std::vector<std::shared_ptr<IRecipe>> GetRecipes(int daysCount, int& currentRecipeIndex) const override;
    // The first day of that index, or its day of the cycle; none (logged)
    // when the index lies beyond the first days and there is no cycle.
    const IRecipeDaySet* GetRecipeDaySet(int dayIndex) const override;

    // Gives every slot of the first days, then of the cycle, its seed:
    // randomSeed plus its place counted through both lists once.
    void Initialize();
    void OptimizeBeforeSerialization();
    void CalculateCurrentRecipeData(int& day, const IRecipeDaySet*& recipeSet, std::shared_ptr<IRecipe>& recipe,
                                    bool getRecipe) const;
    // Days from the day of recipeIndex to the first day with an event (0
    // when that day has one), searching up to recipe index 50. False, with
    // -1, when no such day comes before.
    bool CalculateRecipeNextEventDay(int recipeIndex, int& daysToEvents) const;
    // Seeds the engine's generator with the slot's seed and generates its
    // recipe; none, with an error, when the book has no template for it.
    std::shared_ptr<IRecipe> CreateRandomRecipe(const RandomRecipeInfo& slot) const;
    // One recipe per dish kind of the slot's choice, each drawn as if alone.
    std::shared_ptr<IRecipe> CreateSelectiveRecipe(const RandomRecipeInfo& slot) const;
    // The fridge filled page by page from the stored ingredient queue.
    std::shared_ptr<FridgeRecipeStageNew> CreateFridgeNew(const FridgeRecipeStage& fridgeStage) const;
    // Per category in order, every available item of that category.
    std::vector<ShopIngredient> FindNeededIngredients(const std::vector<ShopIngredient>& available,
                                                     const std::vector<IngredientCategory>& categories) const;

    // Why a schedule cannot be played as it stands (no first days, a cycle
    // without slots, a dish kind without a template); empty when it can.
    std::string FindScheduleFault() const;

    // Reads the record from text; false, with a warning, when it does not parse.
    static bool TryParse(std::string_view text, RecipeManagerRandomData& out);

    int randomSeed = 0;
    std::vector<RecipeRandomDaySet> recipeDaysSets;
    std::vector<RecipeRandomDaySet> cycleRecipeDaysSets;
    BeadSortTypes beadSortTypes;
};

// The record forms. Writing leaves out members that are zero, false or
// missing; reading keeps the constructor default of every missing member.
void to_json(nlohmann::json& j, const RandomRecipeInfo& slot);
void from_json(const nlohmann::json& j, RandomRecipeInfo& slot);
void to_json(nlohmann::json& j, const BeadSortTypes::Info& info);
void from_json(const nlohmann::json& j, BeadSortTypes::Info& info);
void to_json(nlohmann::json& j, const BeadSortTypes& types);
void from_json(const nlohmann::json& j, BeadSortTypes& types);
void to_json(nlohmann::json& j, const RecipeRandomDaySet& daySet);
void from_json(const nlohmann::json& j, RecipeRandomDaySet& daySet);
void to_json(nlohmann::json& j, const RecipeManagerRandomData& data);
void from_json(const nlohmann::json& j, RecipeManagerRandomData& data);

}  // namespace kitchen
