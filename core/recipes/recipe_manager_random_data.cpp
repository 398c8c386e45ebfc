/*
 * Turns a schedule of day sets into playable recipes: the first days are played once, then the
 * cycle repeats without end. A recipe index counts slots across the days; CalculateRecipeData
 * finds its day set, which calls back into its owner's CreateRandomRecipe to build the dish from a
 * template. Initialize has to come first, since it gives each slot its seed and each day set its
 * owner, so copying, moving and assigning a schedule all run it. The seed alone does not fix a
 * recipe: open ingredients, the recent list, the stored fridge queue and the current day's event
 * shape it too.
 */
#include "core/recipes/recipe_manager_random_data.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>

#include "core/assets/resource_manager.h"
#include "core/recipes/last_ingredients.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/recipe_json.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/recipe_new.h"
#include "core/recipes/selective_recipe.h"
#include "core/recipes/serialized_ingredients_queue.h"
#include "core/recipes/shop_ingredients.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace kitchen {

namespace {

// How many recently unlocked ingredients the generator prefers; a longer list is cut.
constexpr size_t kRecentIngredientsKept = 3;
// The next-event search stops at this recipe index.
constexpr int kEventSearchEnd = 50;

int CurrentRecipeIndex() { return RecipeManager::CurrentRecipeIndex(); }

// Gives 0 both for an empty list and for days without slots, so a test for 0 covers the two cases
// before the count is used as a divisor.
int SlotCount(const std::vector<RecipeRandomDaySet>& days) {
    int count = 0;
    for (const auto& day : days) count += day.RecipesCount();
    return count;
}

// Takes the picks of one kind: the first candidate that is a recent
// ingredient, else a random one; each pick leaves the candidates.
void Pick(std::vector<ShopIngredient>& candidates, int wanted, bool isCorrect,
          const std::vector<IngredientType>& recent, std::vector<RecipeIngredientInfo>& picks) {
    // The size is taken before the loop because each pick shrinks the list. Tested against the
    // live size, 4 candidates with 4 wanted would stop after 2 picks. A wanted count of zero or
    // less picks nothing.
    const size_t available = candidates.size();
    for (size_t i = 0; i < available && static_cast<int>(i) < wanted; ++i) {
        auto chosen = std::find_if(candidates.begin(), candidates.end(), [&recent](const ShopIngredient& item) {
            return std::find(recent.begin(), recent.end(), item.ingredientType) != recent.end();
        });
        // The list cannot be empty here, since fewer items have been erased than it began with. A
        // recent match draws no random number, so a changed recent list can also change the random
        // picks that follow.
        if (chosen == candidates.end())
            chosen = candidates.begin() + engine::Random::Range(0, static_cast<int>(candidates.size()));
        // The type is read before the erase, which invalidates the iterator.
        picks.push_back({chosen->ingredientType, isCorrect});
        candidates.erase(chosen);
    }
}

// Returns at most the first kRecentIngredientsKept entries and writes the cut back to
// LastIngredients, so generating a recipe can change that stored list. With five entries the first
// three stay, in their order. The local copy is what survives the Clear.
std::vector<IngredientType> RecentIngredients() {
    std::vector<IngredientType> recent = LastIngredients::GetIngredients();
    if (recent.size() > kRecentIngredientsKept) {
        recent.resize(kRecentIngredientsKept);
        LastIngredients::Clear();
        for (IngredientType type : recent) LastIngredients::AddIngredient(type);
    }
    return recent;
}

// The compartment counts known to the resource tables.
bool TryGetIngredientsCount(const FridgeContainerData& container, int& count) {
    // When the tables do not know the compartment, count is left as the caller set it and the
    // result is false.
    ResourceManager::FridgeContainerInfo info;
    if (!ResourceManager::Instance()->TryGetFridgeContainerInfo(container.fridgeContainerData, info)) return false;
    count = info.ingredientsCount;
    return true;
}

// The first match wins when several compartments hold the same ingredient, so the order of the
// containers matters. The result points into the given vector and lasts only as long as that
// vector is unchanged; null means no compartment holds the type.
const FridgeContainerData* FindContainer(const std::vector<FridgeContainerData>& containers, IngredientType type) {
    for (const auto& container : containers)
        if (container.fridgeContainerData.ingredientType == type) return &container;
    return nullptr;
}

// Sum of the compartment counts of the first compartment of every correct pick.
int StrictCount(const std::vector<FridgeContainerData>& containers, const std::vector<RecipeIngredientInfo>& picks) {
    // A correct pick without a compartment, or with one unknown to the tables, adds nothing. Two
    // correct picks whose first compartments hold 4 and 6 give 10.
    int sum = 0;
    for (const auto& pick : picks) {
        if (!pick.isCorrect) continue;
        int count = 0;
        if (const auto* container = FindContainer(containers, pick.type); container && TryGetIngredientsCount(*container, count))
            sum += count;
    }
    return sum;
}

bool IsIncorrectPick(const std::vector<RecipeIngredientInfo>& picks, IngredientType type) {
    return std::any_of(picks.begin(), picks.end(),
                       [type](const RecipeIngredientInfo& p) { return !p.isCorrect && p.type == type; });
}

// Fits the second and third reward steps to what the fridge can supply; the other steps and all
// coin rewards stay. A ladder of fewer than three steps is left alone, since there is no third
// step to set.
void NarrowLadder(RecipeNew& recipe, const RandomRecipeInfo& slot, const std::vector<FridgeContainerData>& containers) {
    auto& ladder = recipe.ingredientCountInfos;
    if (ladder.size() < 3) return;
    int c = 0;
    if (slot.isStrict) {
        c = StrictCount(containers, recipe.ingredientInfos);
        // A total of 1 would put both steps at 1, and 0 would put both at 0, so the ladder keeps
        // its counts instead.
        if (c <= 1) return;
    } else {
        // Here every compartment counts, repeats and unpicked ingredients included, except those
        // holding an incorrect pick. The strict sum above takes one compartment per correct pick.
        int s = 0;
        for (const auto& container : containers) {
            int count = 0;
            if (!IsIncorrectPick(recipe.ingredientInfos, container.fridgeContainerData.ingredientType) &&
                TryGetIngredientsCount(container, count))
                s += count;
        }
        if (s <= 1) return;
        // The total can only lower the third step, whereas the strict branch sets it outright. A
        // third step of 10 with 8 pieces in the fridge becomes 8; with 14 pieces it stays 10.
        c = std::min(ladder[2].count, s);
    }
    // Dividing by 2.0 keeps the half for ceil to round up: a total of 7 gives steps of 4 and 7.
    ladder[1].count = static_cast<int>(std::ceil(static_cast<double>(c) / 2.0));
    ladder[2].count = c;
}

// The board spawns the correct picks: per pick, its first compartment's count.
std::vector<CuttingBoardRecipeStage::IngredientInfo> SpawnList(const std::vector<FridgeContainerData>& containers,
                                                               const std::vector<RecipeIngredientInfo>& picks) {
    // Keeps the order of the picks. A correct pick with no compartment of known count is left off
    // the board's list.
    std::vector<CuttingBoardRecipeStage::IngredientInfo> spawn;
    for (const auto& pick : picks) {
        if (!pick.isCorrect) continue;
        int count = 0;
        if (const auto* container = FindContainer(containers, pick.type); container && TryGetIngredientsCount(*container, count))
            spawn.push_back({pick.type, count});
    }
    return spawn;
}

// Leaves out zero, false and otherwise default values. Reading skips an absent key and keeps the
// field's initial value, so a field survives the round trip only if it starts out as the value
// omitted here. Enums are compared through their underlying number.
template <class T>
void WriteIfSet(nlohmann::json& j, const char* key, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        if (static_cast<std::underlying_type_t<T>>(value) != 0) j[key] = value;
    } else {
        if (value != T{}) j[key] = value;
    }
}

}  // namespace

// Slots.

void RandomRecipeInfo::OptimizeBeforeSerialization() {
    // An empty choice list means the same as none, so it is dropped and to_json writes no key for
    // it.
    if (selectiveResultTypes && selectiveResultTypes->empty()) selectiveResultTypes.reset();
}

// The slot's randomSeed is not written, because Initialize derives it again from the schedule's
// seed and the slot's position.
void to_json(nlohmann::json& j, const RandomRecipeInfo& slot) {
    j = nlohmann::json::object();
    WriteIfSet(j, "resultType", slot.resultType);
    if (slot.selectiveResultTypes) j["selectiveResultTypes"] = *slot.selectiveResultTypes;
    WriteIfSet(j, "unlockedItem", slot.unlockedItem);
    WriteIfSet(j, "showSurpriseBox", slot.showSurpriseBox);
    WriteIfSet(j, "levelType", slot.levelType);
    WriteIfSet(j, "unlockIngredient", slot.unlockIngredient);
    WriteIfSet(j, "fridgeOpeningType", slot.fridgeOpeningType);
    WriteIfSet(j, "isStrict", slot.isStrict);
    WriteIfSet(j, "showRewardCustomer", slot.showRewardCustomer);
    WriteIfSet(j, "showRewardIngredients", slot.showRewardIngredients);
    WriteIfSet(j, "correctCount", slot.correctCount);
    WriteIfSet(j, "incorrectCount", slot.incorrectCount);
    WriteIfSet(j, "spawnObjects", slot.spawnObjects);
}

// The keys have to match those in to_json, and an absent one leaves its field as it was. The seed
// is not among them, so slots are ready for use only after Initialize.
void from_json(const nlohmann::json& j, RandomRecipeInfo& slot) {
    using recipe_json::Read;
    Read(j, "resultType", slot.resultType);
    Read(j, "selectiveResultTypes", slot.selectiveResultTypes);
    Read(j, "unlockedItem", slot.unlockedItem);
    Read(j, "showSurpriseBox", slot.showSurpriseBox);
    Read(j, "levelType", slot.levelType);
    Read(j, "unlockIngredient", slot.unlockIngredient);
    Read(j, "fridgeOpeningType", slot.fridgeOpeningType);
    Read(j, "isStrict", slot.isStrict);
    Read(j, "showRewardCustomer", slot.showRewardCustomer);
    Read(j, "showRewardIngredients", slot.showRewardIngredients);
    Read(j, "correctCount", slot.correctCount);
    Read(j, "incorrectCount", slot.incorrectCount);
    Read(j, "spawnObjects", slot.spawnObjects);
}

void to_json(nlohmann::json& j, const BeadSortTypes::Info& info) {
    j = nlohmann::json::object();
    WriteIfSet(j, "beadSortContainersSetType", info.beadSortContainersSetType);
    j["key"] = info.key;
}

void from_json(const nlohmann::json& j, BeadSortTypes::Info& info) {
    recipe_json::Read(j, "beadSortContainersSetType", info.beadSortContainersSetType);
    recipe_json::Read(j, "key", info.key);
}

void to_json(nlohmann::json& j, const BeadSortTypes& types) { j = nlohmann::json{{"types", types.types}}; }

void from_json(const nlohmann::json& j, BeadSortTypes& types) { recipe_json::Read(j, "types", types.types); }

// Day sets.

void to_json(nlohmann::json& j, const RecipeRandomDaySet& daySet) {
    j = nlohmann::json::object();
    WriteIfSet(j, "customerType", daySet.customerType);
    WriteIfSet(j, "dayEventType", daySet.dayEventType);
    WriteIfSet(j, "hubType", daySet.hubType);
    j["recipes"] = daySet.recipes;
}

// The owner is not part of the JSON. A day set read by itself yields no recipes until Initialize
// gives it one.
void from_json(const nlohmann::json& j, RecipeRandomDaySet& daySet) {
    using recipe_json::Read;
    Read(j, "customerType", daySet.customerType);
    Read(j, "dayEventType", daySet.dayEventType);
    Read(j, "hubType", daySet.hubType);
    Read(j, "recipes", daySet.recipes);
}

// Stores a plain pointer to the schedule, which must outlive this set and stay at its address. The
// slot seeds run on from seed, one per slot, and double as the identity that IndexOf searches for.
void RecipeRandomDaySet::Initialize(const RecipeManagerRandomData* data, int seed) {
    owner_ = data;
    for (size_t i = 0; i < recipes.size(); ++i) recipes[i].randomSeed = seed + static_cast<int>(i);
}

void RecipeRandomDaySet::OptimizeBeforeSerialization() {
    for (auto& slot : recipes) slot.OptimizeBeforeSerialization();
}

// Builds a new recipe on each call; nothing is cached. An index outside the slots gives null
// without a log entry, while a missing owner is logged as an error.
std::shared_ptr<IRecipe> RecipeRandomDaySet::GetRecipe(int index) const {
    if (index < 0 || index >= RecipesCount()) return nullptr;
    if (!owner_) {
        engine::Log::Error("RecipeRandomDaySet is not initialised; no recipe");
        return nullptr;
    }
    return owner_->CreateRandomRecipe(recipes[static_cast<size_t>(index)]);
}

// Finds the slot by comparing seeds with the recipe's ID, not by comparing objects, because
// recipes are generated anew on each request. The result is 0 for the first slot and also for a
// null or unmatched recipe.
int RecipeRandomDaySet::IndexOf(const IRecipe* recipe) const {
    // A choice of dishes stands where the chosen dish does.
    if (const auto* selective = dynamic_cast<const SelectiveRecipe*>(recipe)) recipe = selective->CurrentRecipe();
    const auto* generated = dynamic_cast<const RecipeNew*>(recipe);
    if (!generated) return 0;
    for (size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].randomSeed == generated->RecipeID()) return static_cast<int>(i);
    return 0;
}

// Slots that yield no recipe are left out, so the list holds no null entries.
std::vector<std::shared_ptr<IRecipe>> RecipeRandomDaySet::CreateRecipes() const {
    std::vector<std::shared_ptr<IRecipe>> created;
    for (int i = 0; i < RecipesCount(); ++i)
        if (auto recipe = GetRecipe(i)) created.push_back(std::move(recipe));
    return created;
}

// The schedule.

RecipeManagerRandomData::RecipeManagerRandomData(const RecipeManagerRandomData& other)
    : randomSeed(other.randomSeed),
      recipeDaysSets(other.recipeDaysSets),
      cycleRecipeDaysSets(other.cycleRecipeDaysSets),
      beadSortTypes(other.beadSortTypes) {
    // The copied day sets still point at the other schedule, so they must be given this one as
    // their owner. Without that, they would generate from an object that may already be gone.
    Initialize();
}

RecipeManagerRandomData::RecipeManagerRandomData(RecipeManagerRandomData&& other) noexcept
    : randomSeed(other.randomSeed),
      recipeDaysSets(std::move(other.recipeDaysSets)),
      cycleRecipeDaysSets(std::move(other.cycleRecipeDaysSets)),
      beadSortTypes(std::move(other.beadSortTypes)) {
    // Moving the vectors keeps the day sets but not a correct owner: their pointers still name the
    // object moved from.
    Initialize();
}

RecipeManagerRandomData& RecipeManagerRandomData::operator=(const RecipeManagerRandomData& other) {
    if (this != &other) {
        randomSeed = other.randomSeed;
        recipeDaysSets = other.recipeDaysSets;
        cycleRecipeDaysSets = other.cycleRecipeDaysSets;
        beadSortTypes = other.beadSortTypes;
        Initialize();
    }
    return *this;
}

RecipeManagerRandomData& RecipeManagerRandomData::operator=(RecipeManagerRandomData&& other) noexcept {
    // Moving a vector onto itself may leave it empty, so self-assignment is skipped.
    if (this != &other) {
        randomSeed = other.randomSeed;
        recipeDaysSets = std::move(other.recipeDaysSets);
        cycleRecipeDaysSets = std::move(other.cycleRecipeDaysSets);
        beadSortTypes = std::move(other.beadSortTypes);
        Initialize();
    }
    return *this;
}

void to_json(nlohmann::json& j, const RecipeManagerRandomData& data) {
    j = nlohmann::json::object();
    WriteIfSet(j, "randomSeed", data.randomSeed);
    j["recipeDaysSets"] = data.recipeDaysSets;
    j["cycleRecipeDaysSets"] = data.cycleRecipeDaysSets;
    j["beadSortTypes"] = data.beadSortTypes;
}

// Reads into a fresh record and moves it over at the end. A member that throws therefore leaves
// data untouched, and an absent member ends up at its default rather than at data's earlier value.
// The move assignment also sets the owners.
void from_json(const nlohmann::json& j, RecipeManagerRandomData& data) {
    RecipeManagerRandomData read;
    recipe_json::Read(j, "randomSeed", read.randomSeed);
    recipe_json::Read(j, "recipeDaysSets", read.recipeDaysSets);
    recipe_json::Read(j, "cycleRecipeDaysSets", read.cycleRecipeDaysSets);
    recipe_json::Read(j, "beadSortTypes", read.beadSortTypes);
    data = std::move(read);
}

bool RecipeManagerRandomData::TryParse(std::string_view text, RecipeManagerRandomData& out) {
    std::string error;
    if (engine::json::FromJson(text, out, &error)) return true;
    engine::Log::Warning("RecipeManagerRandomData does not parse (" + error + "); nothing is applied");
    return false;
}

// Numbers the slots through the first days and on into the cycle, so no two slots share a seed.
// With randomSeed 100 and first days of 3 and 2 slots, they get 100 to 102 and 103 to 104, and the
// cycle starts at 105. Each pass through the cycle uses the same seeds again. Run it after any
// change to the day lists.
void RecipeManagerRandomData::Initialize() {
    int seed = randomSeed;
    for (auto* days : {&recipeDaysSets, &cycleRecipeDaysSets})
        for (auto& day : *days) {
            day.Initialize(this, seed);
            seed += day.RecipesCount();
        }
}

void RecipeManagerRandomData::OptimizeBeforeSerialization() {
    for (auto& day : recipeDaysSets) day.OptimizeBeforeSerialization();
    for (auto& day : cycleRecipeDaysSets) day.OptimizeBeforeSerialization();
}

// Describes the first fault found; an empty string means the schedule can be taken. ApplyRemotes
// relies on this before it overwrites the schedule in use.
std::string RecipeManagerRandomData::FindScheduleFault() const {
    if (recipeDaysSets.empty()) return "it has no first days";
    // The cycle's slot count is the divisor once the index has passed the first days.
    if (SlotCount(cycleRecipeDaysSets) == 0) return "its cycle has no recipe slots";
    const RecipeBook* book = RecipeBook::Instance();
    // An entry without a template counts as missing, since CreateRandomRecipe can build from
    // neither.
    auto lacksTemplate = [book](RecipeResultType type) {
        const auto* info = book->FindRecipeInfo(type);
        return !info || !info->Template();
    };
    for (const auto* days : {&recipeDaysSets, &cycleRecipeDaysSets})
        for (const auto& day : *days)
            for (const auto& slot : day.recipes) {
                // For a slot with a choice, only the listed kinds are checked:
                // CreateSelectiveRecipe puts each of them in place of the slot's own resultType.
                if (slot.HasSelectiveResultTypes()) {
                    for (RecipeResultType type : *slot.selectiveResultTypes)
                        if (lacksTemplate(type))
                            return "the recipe book has no template for the dish kind " + EnumToString(type);
                } else if (lacksTemplate(slot.resultType)) {
                    return "the recipe book has no template for the dish kind " + EnumToString(slot.resultType);
                }
            }
    return {};
}

// Maps a recipe index to its day number and day set, and to the recipe if asked. With first days
// of 3 and 2 slots and a cycle of two days with 2 slots each, index 12 is 7 past the first days.
// That is one full cycle and 3 slots, so day starts at 2 + 2 = 4 and the walk ends at day 5,
// second slot. On failure recipeSet stays null, which callers test.
void RecipeManagerRandomData::CalculateRecipeData(int index, int& day, const IRecipeDaySet*& recipeSet,
                                                  std::shared_ptr<IRecipe>& recipe, bool getRecipe) const {
    recipeSet = nullptr;
    recipe = nullptr;
    day = 0;
    if (index < 0) {
        engine::Log::Error("Recipe index " + std::to_string(index) + " is negative; no day set");
        return;
    }
    // Uses up j day by day and adds each day passed to day, which the caller has already set to
    // the number of the first listed day. A day without slots is passed over but still counted.
    auto walk = [&](const std::vector<RecipeRandomDaySet>& days, int j) {
        for (const auto& daySet : days) {
            if (j < daySet.RecipesCount()) {
                recipeSet = &daySet;
                // Generation is optional for more than speed: CreateRandomRecipe calls this method
                // itself to learn the current day, and would recurse without end if that call also
                // generated a recipe.
                if (getRecipe) recipe = daySet.GetRecipe(j);
                return;
            }
            j -= daySet.RecipesCount();
            ++day;
        }
    };
    const int first = SlotCount(recipeDaysSets);
    if (index < first) {
        walk(recipeDaysSets, index);
        return;
    }
    const int cycle = SlotCount(cycleRecipeDaysSets);
    day = static_cast<int>(recipeDaysSets.size());
    if (cycle == 0) {
        engine::Log::Error("Recipe index " + std::to_string(index) +
                           " lies beyond the first days and the cycle has no recipe slots; no day set");
        return;
    }
    const int r = index - first;
    // Whole passes through the cycle add their days here; the remainder picks the slot within one
    // pass.
    day += (r / cycle) * static_cast<int>(cycleRecipeDaysSets.size());
    walk(cycleRecipeDaysSets, r % cycle);
}

void RecipeManagerRandomData::CalculateCurrentRecipeData(int& day, const IRecipeDaySet*& recipeSet,
                                                         std::shared_ptr<IRecipe>& recipe, bool getRecipe) const {
    CalculateRecipeData(CurrentRecipeIndex(), day, recipeSet, recipe, getRecipe);
}

std::shared_ptr<IRecipe> RecipeManagerRandomData::GetCurrentRecipe(const IRecipeDaySet*& recipeSet, int& day) const {
    std::shared_ptr<IRecipe> recipe;
    CalculateRecipeData(CurrentRecipeIndex(), day, recipeSet, recipe, true);
    return recipe;
}

// Uses the same day numbering as CalculateRecipeData. With 2 first days and a cycle of 3, day 6 is
// cycle entry (6 - 2) % 3 = 1. The pointer leads into the schedule and does not outlive a
// replacement of its day lists.
const IRecipeDaySet* RecipeManagerRandomData::GetRecipeDaySet(int dayIndex) const {
    if (dayIndex < 0) {
        engine::Log::Error("Day index " + std::to_string(dayIndex) + " is negative; no day set");
        return nullptr;
    }
    const size_t index = static_cast<size_t>(dayIndex);
    if (index < recipeDaysSets.size()) return &recipeDaysSets[index];
    if (cycleRecipeDaysSets.empty()) {
        engine::Log::Error("Day index " + std::to_string(dayIndex) +
                           " lies beyond the first days and there is no cycle; no day set");
        return nullptr;
    }
    return &cycleRecipeDaysSets[(index - recipeDaysSets.size()) % cycleRecipeDaysSets.size()];
}

// Generates the recipes of the whole block of daysCount days that holds the current day, and
// reports where the current recipe stands among them. Blocks are counted from day 0.
std::vector<std::shared_ptr<IRecipe>> RecipeManagerRandomData::GetRecipes(int daysCount, int& currentRecipeIndex) const {
    std::vector<std::shared_ptr<IRecipe>> recipes;
    currentRecipeIndex = 0;
    // Also keeps the division below from dividing by zero.
    if (daysCount <= 0) {
        engine::Log::Error("A block of " + std::to_string(daysCount) + " days holds no recipes");
        return recipes;
    }
    int day = 0;
    const IRecipeDaySet* current = nullptr;
    std::shared_ptr<IRecipe> recipe;
    // The recipe itself is requested because IndexOf needs its ID to find the slot. The list gets
    // its own newly generated copy, so the two are different objects.
    CalculateRecipeData(CurrentRecipeIndex(), day, current, recipe, true);
    if (!current) return recipes;
    auto append = [this, &recipes](int dayIndex) {
        if (const auto* daySet = dynamic_cast<const RecipeRandomDaySet*>(GetRecipeDaySet(dayIndex))) {
            auto created = daySet->CreateRecipes();
            recipes.insert(recipes.end(), created.begin(), created.end());
        }
    };
    // Integer division rounds down to the block's first day: for day 5 and blocks of 3, start is 3
    // and the block covers days 3 to 5.
    const int start = daysCount * (day / daysCount);
    for (int d = start; d < day; ++d) append(d);
    // Has to stand between the two loops, while the list holds just the recipes of the block's
    // earlier days.
    currentRecipeIndex = static_cast<int>(recipes.size()) + current->IndexOf(recipe.get());
    for (int d = day; d < start + daysCount; ++d) append(d);
    return recipes;
}

// Counts the days from the one holding recipeIndex to the next with an event. The starting day
// counts as 0, so an event on that same day gives 0 and one two days later gives 2. Without a
// find, daysToEvents is -1.
bool RecipeManagerRandomData::CalculateRecipeNextEventDay(int recipeIndex, int& daysToEvents) const {
    bool found = false;
    int previousDay = -1;
    int n = -1;
    while (!found && recipeIndex < kEventSearchEnd) {
        int day = 0;
        const IRecipeDaySet* daySet = nullptr;
        std::shared_ptr<IRecipe> none;
        CalculateRecipeData(recipeIndex, day, daySet, none, false);
        ++recipeIndex;
        if (!daySet) break;
        // Further slots of a day already examined must not raise the count. The index has been
        // advanced above, so the loop still moves on.
        if (day == previousDay) continue;
        found = daySet->DayEventType() != DayEventType::None;
        ++n;
        previousDay = day;
    }
    daysToEvents = found ? n : -1;
    return found;
}

// The result is ordered by category first and by the given item order within each. That order
// matters to Pick, which takes the first recent candidate and draws the others by position. Items
// without a known category are dropped.
std::vector<ShopIngredient> RecipeManagerRandomData::FindNeededIngredients(
    const std::vector<ShopIngredient>& available, const std::vector<IngredientCategory>& categories) const {
    const RecipeBook* book = RecipeBook::Instance();
    std::vector<ShopIngredient> needed;
    for (IngredientCategory category : categories)
        for (const ShopIngredient& item : available) {
            IngredientCategory itemCategory;
            if (book->TryFindIngredientCategory(item.ingredientType, itemCategory) && itemCategory == category)
                needed.push_back(item);
        }
    return needed;
}

// Lays the stored ingredient queue out on fridge pages, reusing the layouts in turn until the
// queue is empty. With layouts of 6 and 4 cells and 8 ingredients, the first page takes 6 and the
// second takes 2, leaving two cells of type None. Without a stored queue or layouts, the fridge is
// returned with no pages.
std::shared_ptr<FridgeRecipeStageNew> RecipeManagerRandomData::CreateFridgeNew(const FridgeRecipeStage& fridgeStage) const {
    auto fridge = std::make_shared<FridgeRecipeStageNew>();
    fridge->currentLevelStageType = LevelStageType::Fridge;
    fridge->fridgeOpeningType = FridgeOpeningType::ThreeRows;
    fridge->misconductPenalty = fridgeStage.MisconductPenalty();

    SerializedIngredientsQueue stored;
    if (!SerializedIngredientsQueue::TryDeserialize(stored)) return fridge;
    const auto& layouts = RecipeManager::Instance()->FridgeData().createFridgePageDatas;
    if (layouts.empty()) {
        engine::Log::Error("RecipeManager has no fridge page layouts; the fridge has no pages");
        return fridge;
    }
    std::deque<SerializedIngredient> queue(stored.queue.begin(), stored.queue.end());
    for (size_t p = 0; !queue.empty(); ++p) {
        // A copy, because the cells are sorted below and the shared layout must keep its order.
        std::vector<FridgeCellData> cells = layouts[p % layouts.size()].cells;
        // A page without cells takes nothing from the queue, so going on with such layouts alone
        // would never end the loop.
        if (cells.empty()) {
            engine::Log::Error("Fridge page layout " + std::to_string(p % layouts.size()) +
                               " has no cells; the fridge stops there");
            break;
        }
        // Cells are filled in order of their index; the stable sort keeps the layout's order where
        // indices are equal.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const FridgeCellData& a, const FridgeCellData& b) { return a.index < b.index; });
        std::vector<FridgeContainerData> page;
        for (const auto& cell : cells) {
            IngredientType type = IngredientType::None;
            // Once the queue runs out, the page's remaining cells are still added, so each page
            // keeps its full layout.
            if (!queue.empty()) {
                type = queue.front().type;
                queue.pop_front();
            }
            page.push_back({FridgeContainerKind(type, cell.size), cell.position.x, cell.position.y});
        }
        fridge->fridgeContainersDatas.push_back(std::move(page));
    }
    return fridge;
}

// Generates one recipe for each listed dish kind from the same slot. Kinds that give no recipe are
// dropped, and null is returned only when none is left.
std::shared_ptr<IRecipe> RecipeManagerRandomData::CreateSelectiveRecipe(const RandomRecipeInfo& slot) const {
    RandomRecipeInfo copy = slot.GetCopy();
    const std::vector<RecipeResultType> kinds = copy.selectiveResultTypes.value_or(std::vector<RecipeResultType>{});
    // The emptied list sends CreateRandomRecipe down its single-dish path; with the choices still
    // in place the two methods would call each other without end.
    copy.selectiveResultTypes = std::vector<RecipeResultType>{};
    std::vector<std::shared_ptr<IRecipe>> recipes;
    for (RecipeResultType kind : kinds) {
        copy.resultType = kind;
        if (auto recipe = CreateRandomRecipe(copy)) recipes.push_back(std::move(recipe));
    }
    if (recipes.empty()) return nullptr;
    return std::make_shared<SelectiveRecipe>(std::move(recipes));
}

std::shared_ptr<IRecipe> RecipeManagerRandomData::CreateRandomRecipe(const RandomRecipeInfo& slot) const {
    if (slot.HasSelectiveResultTypes()) return CreateSelectiveRecipe(slot);

    // Seeding comes before any draw, so the same slot with the same candidates and recent list
    // gets the same picks. It sets the state of engine::Random itself, not of a generator local to
    // this recipe.
    engine::Random::InitState(slot.randomSeed);
    const RecipeBook* book = RecipeBook::Instance();
    const RecipeBook::RecipeInfo* info = book->FindRecipeInfo(slot.resultType);
    const Recipe* recipeTemplate = info ? info->Template() : nullptr;
    if (!recipeTemplate) {
        engine::Log::Error("The recipe book has no template for the dish kind " + EnumToString(slot.resultType) +
                           "; no recipe");
        return nullptr;
    }
    const std::vector<IngredientCategory>& categories = info->ingredients;

    std::vector<ShopIngredient> available;
    // The full list is kept beside the open items because a fridge event draws on it.
    const std::vector<ShopIngredient> allItems = ShopIngredients::All();
    for (const ShopIngredient& item : allItems)
        if (item.isOpen) available.push_back(item);

    auto recipe = std::make_shared<RecipeNew>();
    recipe->Initialize(*recipeTemplate, slot.randomSeed);

    // The fridge event is that of the day being played, not of the slot's day.
    int day = 0;
    const IRecipeDaySet* currentDay = nullptr;
    std::shared_ptr<IRecipe> none;
    CalculateRecipeData(CurrentRecipeIndex(), day, currentDay, none, false);
    RecipeBook::FridgeEventInfo fridgeEvent;
    // An event without compartments is treated as no event, since it would leave nothing to pick
    // from.
    const bool hasEvent = currentDay && book->TryGetFridgeEventInfo(currentDay->DayEventType(), fridgeEvent) &&
                          !fridgeEvent.fridgeContainerDatas.empty();

    std::vector<ShopIngredient> candidates;
    auto isCandidate = [&candidates](IngredientType type) {
        return std::any_of(candidates.begin(), candidates.end(),
                           [type](const ShopIngredient& c) { return c.ingredientType == type; });
    };
    // During an event the candidates come from its compartments alone: the dish's categories are
    // ignored, and items that are not open can take part.
    if (hasEvent) {
        // The first item of each event ingredient, once.
        for (const auto& container : fridgeEvent.fridgeContainerDatas) {
            const IngredientType type = container.fridgeContainerData.ingredientType;
            for (const ShopIngredient& item : allItems)
                if (item.ingredientType == type) {
                    // An ingredient held by two event compartments would otherwise be listed twice
                    // and could be picked both as correct and as incorrect.
                    if (!isCandidate(type)) candidates.push_back(item);
                    break;
                }
        }
    } else {
        candidates = FindNeededIngredients(available, categories);
    }

    const std::vector<IngredientType> recent = RecentIngredients();
    std::vector<RecipeIngredientInfo> picks;
    // Correct picks go first and so have first claim on the recent ingredients. Both calls draw
    // from the same shrinking list: with 5 candidates, 3 correct and 3 incorrect wanted, the
    // second call finds only 2.
    Pick(candidates, slot.correctCount, true, recent, picks);
    Pick(candidates, slot.incorrectCount, false, recent, picks);

    recipe->ingredientInfos = std::move(picks);
    recipe->resultType = slot.resultType;
    recipe->showRewardCustomer = slot.showRewardCustomer;
    recipe->showRewardIngredients = slot.showRewardIngredients;
    recipe->unlockedItem = slot.unlockedItem;
    recipe->showSurpriseBox = slot.showSurpriseBox;
    recipe->levelType = slot.levelType;
    recipe->unlockIngredient = slot.unlockIngredient;
    recipe->recipeName = info->defaultName;
    recipe->correctIngredientMissPenalty = recipeTemplate->CorrectIngredientMissPenalty();
    recipe->incorrectIngredientPenalty = recipeTemplate->IncorrectIngredientPenalty();
    recipe->defaultCoinsReward = recipeTemplate->DefaultCoinsReward();

    // The successful exits go through here, so a finished recipe holds no null stage, not even
    // when the place for the fridge was left unfilled.
    auto dropPlaceholder = [&recipe] {
        std::erase(recipe->stages, nullptr);
        return recipe;
    };

    const auto& assets = recipeTemplate->StageAssets();
    auto firstOfType = [&assets](LevelStageType type) -> std::shared_ptr<RecipeStage> {
        for (const auto& stage : assets)
            if (stage && stage->CurrentLevelStageType() == type) return stage;
        return nullptr;
    };
    const auto fridgeStage = std::dynamic_pointer_cast<FridgeRecipeStage>(firstOfType(LevelStageType::Fridge));
    // Without a fridge stage there are no compartments to count, so the reward ladder stays as it
    // is and no board is set up.
    if (!fridgeStage) return dropPlaceholder();

    // Built even when it will not become a stage, because its compartments supply the counts for
    // the ladder and for the board's spawn list.
    auto fridge = CreateFridgeNew(*fridgeStage);
    // The compartments the level's fridge will show: the event's own page, then the queue's pages.
    std::vector<FridgeContainerData> containers;
    // The event's page goes first, so FindContainer prefers its compartment when a queue page
    // holds the same ingredient.
    if (hasEvent) containers = fridgeEvent.fridgeContainerDatas;
    for (const auto& page : fridge->fridgeContainersDatas) containers.insert(containers.end(), page.begin(), page.end());
    NarrowLadder(*recipe, slot, containers);

    // The recipe takes a board of its own, so that recipes generated
    // together never share the template's spawn state.
    std::shared_ptr<CuttingBoardRecipeStage> board;
    const auto boardAsset =
        std::dynamic_pointer_cast<CuttingBoardRecipeStage>(firstOfType(LevelStageType::CuttingBoardStage));
    if (boardAsset) {
        board = std::make_shared<CuttingBoardRecipeStage>(*boardAsset);
        // The asset is found by pointer, so the copy takes over its exact place in the stage
        // order; if the stages do not hold it, nothing is replaced.
        std::replace(recipe->stages.begin(), recipe->stages.end(), std::shared_ptr<IRecipeStage>(boardAsset),
                     std::shared_ptr<IRecipeStage>(board));
    }

    // The slot decides where the ingredients come from: without spawnObjects the fridge becomes a
    // stage and the board spawns nothing, with it the board spawns the correct picks and the
    // fridge is not added.
    if (!slot.spawnObjects) {
        // Only a null first entry is filled with the fridge; a real stage in that place is kept.
        if (!recipe->stages.empty() && !recipe->stages.front()) recipe->stages.front() = fridge;
        if (board) {
            board->SetSpawnObjects(false);
            // The board was copied from the asset, so any ingredients set there are cleared.
            board->SetIngredients({});
        }
    } else if (board) {
        board->SetSpawnObjects(true);
        board->SetIngredients(SpawnList(containers, recipe->ingredientInfos));
    }
    return dropPlaceholder();
}

}  // namespace kitchen
