/*
 * Checks how the recipe schedule maps a level number to a day, a day set and a slot, and how a
 * slot becomes a recipe. The schedule tests use fixed day lists in which the slots carry
 * consecutive seeds, so a recipe's id tells which slot it came from. The generation tests feed
 * hand-made slots to CreateRandomRecipe and look at the picks, the fridge pages, the stages and
 * the ladder of counts. The remote tests parse, apply and write whole schedules as JSON.
 * Ingredient queues, recent ingredients and the level number are stored outside the slot, so a
 * test sets them before it generates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/resource_manager.h"
#include "core/recipes/last_ingredients.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/recipe_new.h"
#include "core/recipes/selective_recipe.h"
#include "core/recipes/serialized_ingredients_queue.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "tests/core/recipes/recipe_generator_fixture.h"

namespace kitchen {
namespace {

using IT = IngredientType;
using RT = RecipeResultType;

// Keeps the recipe's own order, so callers can check the order of picks as well as their number.
std::vector<IT> Types(const IRecipe& recipe, bool correct) {
    std::vector<IT> out;
    for (const auto& info : recipe.IngredientInfos())
        if (info.isCorrect == correct) out.push_back(info.type);
    return out;
}

// A null stage is reported as None, so a gap left in the list shows up as a failed comparison
// instead of a crash.
std::vector<LevelStageType> Kinds(const IRecipe& recipe) {
    std::vector<LevelStageType> out;
    for (const auto& stage : recipe.Stages()) out.push_back(stage ? stage->CurrentLevelStageType() : LevelStageType::None);
    return out;
}

// Schedule of the tables: seed 100, first days of 3 and 2 slots, cycle days
// of 4 and 1 slots.
class RecipeScheduleTest : public testing::RecipeGeneratorTest {
protected:
    // The base class has already initialized its own schedule, so Initialize runs again after the
    // lists are replaced; otherwise the new slots would lack their seeds. The seeds become 100 to
    // 102, 103 and 104 for the first days, then 105 to 108 and 109 for the cycle. Only the last
    // cycle day carries an event.
    void SetUp() override {
        RecipeGeneratorTest::SetUp();
        Schedule().randomSeed = 100;
        Schedule().recipeDaysSets = {Day(3), Day(2)};
        Schedule().cycleRecipeDaysSets = {Day(4), Day(1)};
        Schedule().cycleRecipeDaysSets[1].dayEventType = DayEventType::FishDay;
        Schedule().Initialize();
    }
};

// The numbering goes on from the first days into the cycle without a restart: 3 + 2 + 4 + 1 slots
// use the seeds 100 to 109.
TEST_F(RecipeScheduleTest, SlotSeedsRunThroughBothListsOnce) {
    std::vector<int> seeds;
    for (const auto* days : {&Schedule().recipeDaysSets, &Schedule().cycleRecipeDaysSets})
        for (const auto& day : *days)
            for (const auto& slot : day.recipes) seeds.push_back(slot.randomSeed);
    EXPECT_EQ(seeds, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
}

TEST_F(RecipeScheduleTest, RecipeIndexGivesDayDaySetAndSlot) {
    const auto& first = Schedule().recipeDaysSets;
    const auto& cycle = Schedule().cycleRecipeDaysSets;
    // The first days hold 5 slots and one cycle holds 5 more. Index 59 is 54 slots past the first
    // days, which is 10 whole cycles and 4 slots, so it lands on the second cycle day. Its day
    // number is 2 + 10 * 2 + 1 = 23 and its seed 109.
    const struct {
        int index;
        int day;
        const RecipeRandomDaySet* set;
        int seed;
    } cases[] = {
        {0, 0, &first[0], 100},  {2, 0, &first[0], 102},  {3, 1, &first[1], 103},  {4, 1, &first[1], 104},
        {5, 2, &cycle[0], 105},  {8, 2, &cycle[0], 108},  {9, 3, &cycle[1], 109},  {10, 4, &cycle[0], 105},
        {13, 4, &cycle[0], 108}, {14, 5, &cycle[1], 109}, {15, 6, &cycle[0], 105}, {59, 23, &cycle[1], 109},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        int day = -1;
        const IRecipeDaySet* set = nullptr;
        std::shared_ptr<IRecipe> recipe;
        // With the last argument false only the day and its set are worked out, and the recipe
        // pointer stays null.
        Manager().CalculateRecipeData(c.index, day, set, recipe, false);
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(set, c.set);
        EXPECT_EQ(recipe, nullptr);
        Manager().CalculateRecipeData(c.index, day, set, recipe, true);
        auto* generated = dynamic_cast<RecipeNew*>(recipe.get());
        ASSERT_NE(generated, nullptr);
        // A generated recipe's id is its slot's seed, so this shows that the right slot inside the
        // day was used.
        EXPECT_EQ(generated->RecipeID(), c.seed);
        // The lookup by day number has to agree with the lookup by recipe index. Day 23 is 21 days
        // past the first two, and 21 % 2 = 1 gives the second cycle day.
        EXPECT_EQ(Manager().GetRecipeDaySet(c.day), c.set);
    }
}

// Index 2 lies just past the two slots of day 0. Day 1 has no slot to offer, yet it still counts
// as a day, so the answer is day 2 and not day 1.
TEST_F(RecipeScheduleTest, ADayWithoutSlotsIsPassedOver) {
    Schedule().recipeDaysSets = {Day(2), Day(0), Day(1)};
    Schedule().Initialize();
    int day = -1;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    Manager().CalculateRecipeData(2, day, set, recipe, false);
    EXPECT_EQ(day, 2);
    EXPECT_EQ(set, &Schedule().recipeDaysSets[2]);
}

TEST_F(RecipeScheduleTest, CurrentRecipeFollowsTheLevelNumber) {
    // Level 9 is 4 slots past the five of the first days, which is the only slot of the second
    // cycle day: day 3, seed 109.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(9);
    int day = -1;
    const IRecipeDaySet* set = nullptr;
    auto recipe = Manager().GetCurrentRecipe(set, day);
    EXPECT_EQ(day, 3);
    EXPECT_EQ(set, &Schedule().cycleRecipeDaysSets[1]);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(dynamic_cast<RecipeNew&>(*recipe).RecipeID(), 109);
}

// GetRecipes cuts the days into blocks of a fixed length, returns all recipes of the block that
// holds the current day, and gives the current recipe's place within that block. For level 14 the
// block starts at day 4, whose first slot has index 10, so the place is 14 - 10 = 4.
TEST_F(RecipeScheduleTest, BlocksOfDaysHoldTheCurrentDay) {
    const struct {
        int level;
        int daysCount;
        std::vector<int> seeds;
        int currentIndex;
    } cases[] = {
        // Day 5 lies in the block of days 4 to 7.
        {14, 4, {105, 106, 107, 108, 109, 105, 106, 107, 108, 109}, 4},
        // Day 4, its third slot.
        {12, 4, {105, 106, 107, 108, 109, 105, 106, 107, 108, 109}, 2},
        // Day 1, with day 0 before it.
        {4, 4, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109}, 4},
        {4, 1, {103, 104}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " in blocks of " + std::to_string(c.daysCount));
        // The level number is the only input that selects the block; GetRecipes takes no day or
        // index.
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(c.level);
        int current = -1;
        const auto recipes = Manager().GetRecipes(c.daysCount, current);
        std::vector<int> seeds;
        for (const auto& r : recipes) seeds.push_back(dynamic_cast<RecipeNew&>(*r).RecipeID());
        EXPECT_EQ(seeds, c.seeds);
        EXPECT_EQ(current, c.currentIndex);
    }
    // The capture starts after the table, so the single error counted below belongs to the block
    // length of zero. That call returns an empty list and sets the place to 0, which is why the
    // variable starts at -1.
    engine::LogCapture log;
    int current = -1;
    EXPECT_TRUE(Manager().GetRecipes(0, current).empty());
    EXPECT_EQ(current, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The event sits on the second cycle day, so it falls on days 3, 5, 7 and so on. Index 0 is on day
// 0 and waits 3 days; index 10 is on day 4 and waits 1; index 14 is on day 5, the event day
// itself, and gives 0. Index 45 still finds the event one day ahead, while 50 and 80 expect false.
TEST_F(RecipeScheduleTest, NextEventDayCountsDaysAndAnswersFalseWithoutOne) {
    const struct {
        int index;
        bool found;
        int days;
    } cases[] = {{14, true, 0}, {9, true, 0}, {10, true, 1}, {5, true, 1}, {0, true, 3}, {45, true, 1},
                 {50, false, -1}, {80, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The start value -7 is not a possible answer, so the -1 of a failed search must have been
        // written by the call.
        int days = -7;
        EXPECT_EQ(Schedule().CalculateRecipeNextEventDay(c.index, days), c.found);
        EXPECT_EQ(days, c.days);
    }
    // With this event removed no day in the schedule has one, so the search must end with false
    // instead of going round the cycle.
    Schedule().cycleRecipeDaysSets[1].dayEventType = DayEventType::None;
    int days = -7;
    EXPECT_FALSE(Schedule().CalculateRecipeNextEventDay(0, days));
    EXPECT_EQ(days, -1);
}

TEST_F(RecipeScheduleTest, AScheduleWithoutACycleLogsInsteadOfDividingByZero) {
    // A cycle with one day but no slots has length zero, which would be the divisor for an index
    // past the first days. The first days keep their 3 and 2 slots, so index 5 is the first one
    // that needs the cycle.
    Schedule().cycleRecipeDaysSets = {Day(0)};
    Schedule().Initialize();
    engine::LogCapture log;
    int day = -1;
    // The set starts out pointing at a real day, so the null check below proves that a failed
    // lookup clears it.
    const IRecipeDaySet* set = &Schedule().recipeDaysSets[0];
    std::shared_ptr<IRecipe> recipe;
    Manager().CalculateRecipeData(5, day, set, recipe, true);
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(recipe, nullptr);
    EXPECT_EQ(day, 2);
    // A negative index takes the same way out: no set, and an error in the log.
    Manager().CalculateRecipeData(-1, day, set, recipe, true);
    EXPECT_EQ(set, nullptr);
    // Now the cycle list itself is empty. Day 2 would need it and gives null, while day 1 is still
    // one of the first days and is found as before.
    Schedule().cycleRecipeDaysSets.clear();
    EXPECT_EQ(Manager().GetRecipeDaySet(2), nullptr);
    EXPECT_EQ(Manager().GetRecipeDaySet(1), &Schedule().recipeDaysSets[1]);
    // Three lookups failed, for index 5, index -1 and day 2, and together they log three errors.
    // Finding day 1 logs none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

class RecipeGenerationTest : public testing::RecipeGeneratorTest {};

// Generates each slot twice and compares the results. Six ingredients are open for a salad and the
// slot asks for 2 + 2, so each recipe has four.
TEST_F(RecipeGenerationTest, OneSlotGivesEqualRecipesAndSlotsDiffer) {
    SetQueue({IT::Tomato, IT::Onion, IT::Cucumber, IT::Carrot, IT::Salad, IT::Cheese});
    std::set<std::string> lists;
    for (int seed = 1; seed <= 12; ++seed) {
        RandomRecipeInfo slot = Slot(RT::Salad, 2, 2);
        slot.randomSeed = seed * 7919;
        const auto once = Schedule().CreateRandomRecipe(slot);
        // Moves the shared random generator between the two calls, so equal results prove that
        // generation starts from the slot's own seed.
        engine::Random::InitState(123);  // draws in between must not matter
        engine::Random::Range(0, 10);
        const auto again = Schedule().CreateRandomRecipe(slot);
        ASSERT_NE(once, nullptr);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(once->IngredientInfos(), again->IngredientInfos());
        EXPECT_EQ(once->IngredientInfos().size(), 4u);
        EXPECT_EQ(Kinds(*once), Kinds(*again));
        // The list is stored as JSON text because a set needs an ordering, and text has one.
        lists.insert(nlohmann::json(once->IngredientInfos()).dump());
    }
    // Different seeds may pick the same list, so twelve seeds need only give at least five
    // different ones.
    EXPECT_GT(lists.size(), 4u);
}

// Checks where each property of the recipe comes from: the flags, unlocks, level type and id from
// the slot, the reward and penalty from the template, and the name from the book's entry.
TEST_F(RecipeGenerationTest, TheRecipeCarriesTheSlotAndTheTemplate) {
    RandomRecipeInfo slot = Slot(RT::Salad, 1, 0);
    slot.randomSeed = 77;
    slot.showRewardCustomer = true;
    slot.showRewardIngredients = true;
    slot.showSurpriseBox = true;
    slot.unlockedItem = ContentItem::ContentItemType::Blender;
    slot.levelType = LevelType::Rewarded;
    slot.unlockIngredient = IT::Banana;
    // These writes go to the registered template, so they must come before the recipe is created.
    SaladTemplate()->SetDefaultCoinsReward(420);
    SaladTemplate()->SetIncorrectIngredientPenalty(0.3f);
    const auto recipe = std::dynamic_pointer_cast<RecipeNew>(Schedule().CreateRandomRecipe(slot));
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->ResultType(), RT::Salad);
    EXPECT_TRUE(recipe->ShowRewardCustomer());
    EXPECT_TRUE(recipe->ShowRewardIngredients());
    EXPECT_TRUE(recipe->ShowSurpriseBox());
    EXPECT_EQ(recipe->UnlockedItem(), ContentItem::ContentItemType::Blender);
    EXPECT_EQ(recipe->LevelType(), LevelType::Rewarded);
    EXPECT_EQ(recipe->UnlockIngredient(), IT::Banana);
    EXPECT_EQ(recipe->recipeName, "dish_test_salad");
    EXPECT_EQ(recipe->defaultCoinsReward, 420);
    // Exact float comparison works because the same value is expected back, with no arithmetic on
    // the way.
    EXPECT_EQ(recipe->incorrectIngredientPenalty, 0.3f);
    EXPECT_EQ(recipe->RecipeID(), 77);
}

TEST_F(RecipeGenerationTest, PicksTakeCorrectOnesFirstAndStopWhenCandidatesRunOut) {
    // Vegetables and cheese: tomato, onion, cucumber (open) and cheese; carrot stays closed.
    SetOpen(IT::Carrot, false);
    SetOpen(IT::Salad, false);
    // The slot asks for six ingredients but only four candidates are left. The three correct ones
    // are served first, so the incorrect ones get the single one that remains.
    RandomRecipeInfo slot = Slot(RT::Salad, 3, 3);
    slot.randomSeed = 5;
    const auto recipe = Schedule().CreateRandomRecipe(slot);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(Types(*recipe, true).size(), 3u);
    EXPECT_EQ(Types(*recipe, false).size(), 1u);
    std::vector<IT> all;
    for (const auto& info : recipe->IngredientInfos()) all.push_back(info.type);
    // The picks are random, so both lists are compared in the order of the enum's values, which is
    // not alphabetical.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<IT>{IT::Onion, IT::Tomato, IT::Cheese, IT::Cucumber}));
}

// The recent list is cut to its first three: cheese, cucumber and banana. Banana belongs to no
// category of the salad, so cheese and cucumber take the two correct places without a draw, and
// the incorrect one is drawn from the rest. Cucumber comes before cheese because picks follow the
// candidates' order, not that of the recent list.
TEST_F(RecipeGenerationTest, RecentIngredientsComeFirstAndAreCutToThree) {
    for (IT type : {IT::Cheese, IT::Cucumber, IT::Banana, IT::Onion, IT::Tomato}) LastIngredients::AddIngredient(type);
    RandomRecipeInfo slot = Slot(RT::Salad, 2, 1);
    slot.randomSeed = 3;
    const auto recipe = Schedule().CreateRandomRecipe(slot);
    ASSERT_NE(recipe, nullptr);
    // Candidates in category order: vegetables, then greens, then cheese.
    EXPECT_EQ(Types(*recipe, true), (std::vector<IT>{IT::Cucumber, IT::Cheese}));
    EXPECT_EQ(LastIngredients::GetIngredients(), (std::vector<IT>{IT::Cheese, IT::Cucumber, IT::Banana}));

    // A second run finds the list already cut, so it must neither change the stored text nor flush
    // the preferences again.
    const std::string stored = engine::PlayerPrefs::GetString(LastIngredients::LAST_INGREDIENTS_KEY);
    const int flushes = prefs->FlushCount();
    Schedule().CreateRandomRecipe(slot);
    EXPECT_EQ(engine::PlayerPrefs::GetString(LastIngredients::LAST_INGREDIENTS_KEY), stored);
    EXPECT_EQ(prefs->FlushCount(), flushes);
}

TEST_F(RecipeGenerationTest, TheOnlyDrawsArePicksAmongNonRecentCandidates) {
    RandomRecipeInfo slot = Slot(RT::Salad, 2, 1);
    slot.randomSeed = 31;
    Schedule().CreateRandomRecipe(slot);
    // The next random value works as a fingerprint of how many draws were made, and in what
    // sequence, since the generator was seeded.
    const float after = engine::Random::Value();
    engine::Random::InitState(31);
    // Replays the expected draws by hand. There are no recent ingredients, so three picks are
    // drawn from 6, 5 and 4 remaining candidates. One draw more or less, or another range, would
    // shift the value compared below.
    for (int candidates : {6, 5, 4}) engine::Random::Range(0, candidates);
    EXPECT_EQ(engine::Random::Value(), after);
}

// Layouts are used in turn and repeat: three cells, two cells, three cells. Cells left over on the
// last page are filled with None, so a page always has its layout's full number of containers. Six
// ingredients give pages of 3, 2 and 3 cells, the last with two None.
TEST_F(RecipeGenerationTest, FridgePagesArePagedFromTheStoredQueue) {
    const struct {
        const char* name;
        std::vector<IT> queue;
        std::vector<std::vector<IT>> pages;
    } cases[] = {
        {"no queue, no pages", {}, {}},
        {"one full page", {IT::Tomato, IT::Onion, IT::Cheese}, {{IT::Tomato, IT::Onion, IT::Cheese}}},
        {"the last page is topped up",
         {IT::Tomato, IT::Onion, IT::Cheese, IT::Salad},
         {{IT::Tomato, IT::Onion, IT::Cheese}, {IT::Salad, IT::None}}},
        {"layouts repeat",
         {IT::Tomato, IT::Onion, IT::Cheese, IT::Salad, IT::Carrot, IT::Cucumber},
         {{IT::Tomato, IT::Onion, IT::Cheese}, {IT::Salad, IT::Carrot}, {IT::Cucumber, IT::None, IT::None}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the queue of the case before, so each case starts from its own content alone.
        engine::PlayerPrefs::DeleteKey(SerializedIngredientsQueue::KEY);
        SetQueue(c.queue);
        const auto fridge = Schedule().CreateFridgeNew(*SaladFridge());
        ASSERT_NE(fridge, nullptr);
        EXPECT_EQ(fridge->CurrentLevelStageType(), LevelStageType::Fridge);
        EXPECT_EQ(fridge->fridgeOpeningType, FridgeOpeningType::ThreeRows);
        // The penalty is set on the template's fridge stage, so finding it here shows that the new
        // stage takes it over.
        EXPECT_EQ(fridge->MisconductPenalty(), 0.05f);
        // The new stage holds its content page by page, and the flat container list stays empty.
        EXPECT_TRUE(fridge->fridgeContainerDatas.empty());
        std::vector<std::vector<IT>> pages;
        for (const auto& page : fridge->fridgeContainersDatas) {
            pages.emplace_back();
            for (const auto& container : page) pages.back().push_back(container.fridgeContainerData.ingredientType);
        }
        EXPECT_EQ(pages, c.pages);
    }
    // Cells are filled in their index order, with their own size and place.
    const auto fridge = Schedule().CreateFridgeNew(*SaladFridge());
    // The stored queue is still the last case's, so the first page uses the three-cell layout. Its
    // 2 by 1 cell is declared first but has index 2, and so must come out third.
    const auto& page = fridge->fridgeContainersDatas.at(0);
    EXPECT_EQ(page[0].fridgeContainerData.size, glm::ivec2(1, 1));
    EXPECT_EQ(page[0].cellIndexByX, 0);
    EXPECT_EQ(page[2].fridgeContainerData.size, glm::ivec2(2, 1));
    EXPECT_EQ(page[2].cellIndexByX, 2);
    EXPECT_EQ(page[2].cellIndexByZ, 1);
}

// With ingredients waiting and no cell to put them in, a loop that runs until the queue is empty
// would not end. Both a layout without cells and an empty list of layouts must give no pages and
// log an error.
TEST_F(RecipeGenerationTest, FridgeLayoutsWithoutCellsStopInsteadOfLooping) {
    SetQueue({IT::Tomato, IT::Onion});
    Manager().fridgeData.createFridgePageDatas = {CreateFridgePageData{}};
    engine::LogCapture log;
    EXPECT_TRUE(Schedule().CreateFridgeNew(*SaladFridge())->fridgeContainersDatas.empty());
    Manager().fridgeData.createFridgePageDatas.clear();
    EXPECT_TRUE(Schedule().CreateFridgeNew(*SaladFridge())->fridgeContainersDatas.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(RecipeGenerationTest, EachRecipeHasItsOwnCuttingBoard) {
    SetQueue({IT::Tomato, IT::Onion, IT::Cucumber, IT::Carrot, IT::Salad, IT::Cheese});
    RandomRecipeInfo spawn = Slot(RT::Salad, 2, 1);
    spawn.randomSeed = 11;
    // Marks the first slot as one whose ingredients are spawned on the board. Its recipe leaves
    // out the fridge, so its board is stage 0, while the other recipe has the board at stage 1.
    spawn.spawnObjects = true;
    RandomRecipeInfo fridge = Slot(RT::Salad, 2, 1);
    fridge.randomSeed = 12;

    const auto spawned = Schedule().CreateRandomRecipe(spawn);
    const auto fromFridge = Schedule().CreateRandomRecipe(fridge);
    ASSERT_NE(spawned, nullptr);
    ASSERT_NE(fromFridge, nullptr);

    EXPECT_EQ(Kinds(*spawned), (std::vector<LevelStageType>{LevelStageType::CuttingBoardStage, LevelStageType::Bowl}));
    EXPECT_EQ(Kinds(*fromFridge), (std::vector<LevelStageType>{LevelStageType::Fridge, LevelStageType::CuttingBoardStage,
                                                               LevelStageType::Bowl}));
    auto spawnedBoard = std::dynamic_pointer_cast<CuttingBoardRecipeStage>(spawned->Stages()[0]);
    auto fridgeBoard = std::dynamic_pointer_cast<CuttingBoardRecipeStage>(fromFridge->Stages()[1]);
    ASSERT_NE(spawnedBoard, nullptr);
    ASSERT_NE(fridgeBoard, nullptr);
    // A shared board would let the second recipe overwrite the spawn flag and ingredients of the
    // first.
    EXPECT_NE(spawnedBoard, fridgeBoard);
    EXPECT_TRUE(spawnedBoard->SpawnObjects());
    EXPECT_FALSE(fridgeBoard->SpawnObjects());
    // The template's board has one preset ingredient, so an empty list shows that the preset is
    // not carried over.
    EXPECT_TRUE(fridgeBoard->IngredientsInfos().empty());
    // The board spawns the correct picks, as many as their compartments hold.
    std::vector<CuttingBoardRecipeStage::IngredientInfo> expected;
    // For example, picks of tomato and onion put 3 and 2 pieces on the board, in the order of the
    // picks.
    for (IT type : Types(*spawned, true)) expected.push_back({type, CompartmentCount(type)});
    EXPECT_EQ(spawnedBoard->IngredientsInfos(), expected);
    EXPECT_EQ(expected.size(), 2u);
    // The limit does come from the template's board, unlike its ingredient list.
    EXPECT_EQ(spawnedBoard->MaxIngredientsCount(), 6);

    // The template's board is never written.
    EXPECT_FALSE(SaladBoard()->SpawnObjects());
    EXPECT_EQ(SaladBoard()->IngredientsInfos().size(), 1u);
    // The other stages stay the template's.
    EXPECT_EQ(fromFridge->Stages()[2], SaladTemplate()->Stages()[2]);
}

// When objects are spawned the fridge stage is left out, and its place must not remain as a null
// stage. Kinds would show such a gap as None.
TEST_F(RecipeGenerationTest, AnUnfilledPlaceholderIsDropped) {
    SetQueue({IT::Tomato});
    RandomRecipeInfo slot = Slot(RT::Pie, 1, 0);
    slot.spawnObjects = true;  // the pie template has a fridge but no cutting board
    const auto pie = Schedule().CreateRandomRecipe(slot);
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(Kinds(*pie), (std::vector<LevelStageType>{LevelStageType::Dough, LevelStageType::Baker}));

    // The same slot without spawning keeps the fridge as its first stage.
    slot.spawnObjects = false;
    EXPECT_EQ(Kinds(*Schedule().CreateRandomRecipe(slot)),
              (std::vector<LevelStageType>{LevelStageType::Fridge, LevelStageType::Dough, LevelStageType::Baker}));

    // A dish that asks for no ingredients and has neither fridge nor board keeps its stages in the
    // template's order.
    const auto drink = Schedule().CreateRandomRecipe(Slot(RT::Drink, 0, 0));
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(Kinds(*drink), (std::vector<LevelStageType>{LevelStageType::Drink, LevelStageType::Clean}));
}

// The salad's ladder is 1, 3, 6. Its top is lowered to the number of pieces available, the middle
// becomes half the top rounded up, and the first step stays 1. A queue of tomato alone has 3
// pieces, which gives 1, 2, 3. The five queued types hold 3 + 2 + 2 + 2 + 3 = 12 pieces, more than
// 6, so the ladder stays as it is.
TEST_F(RecipeGenerationTest, TheLadderIsNarrowedFromTheFridgesCompartments) {
    const struct {
        const char* name;
        std::vector<IT> queue;
        bool strict;
        std::vector<int> counts;
    } cases[] = {
        {"strict: the correct picks' compartments", {IT::Tomato, IT::Onion, IT::Cucumber, IT::Cheese, IT::Carrot}, true,
         {}},
        {"loose with a large fridge keeps the top", {IT::Tomato, IT::Onion, IT::Cucumber, IT::Cheese, IT::Carrot},
         false, {1, 3, 6}},
        {"loose with a small fridge", {IT::Tomato}, false, {1, 2, 3}},
        {"no compartments, no change", {}, false, {1, 3, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteKey(SerializedIngredientsQueue::KEY);
        SetQueue(c.queue);
        RandomRecipeInfo slot = Slot(RT::Salad, 2, 0);
        slot.isStrict = c.strict;
        slot.randomSeed = 21;
        const auto recipe = Schedule().CreateRandomRecipe(slot);
        ASSERT_NE(recipe, nullptr);
        std::vector<int> counts;
        for (const auto& step : recipe->IngredientCountInfos()) counts.push_back(step.count);
        std::vector<int> expected = c.counts;
        // A strict slot counts only the correct picks, which depend on the draw, so the expected
        // ladder is worked out from the recipe. Tomato and onion would hold 3 + 2 = 5 pieces and
        // give 1, 3, 5.
        if (c.strict) {
            int sum = 0;
            for (IT type : Types(*recipe, true)) sum += CompartmentCount(type);
            expected = {1, (sum + 1) / 2, sum};
        }
        EXPECT_EQ(counts, expected);
        // The narrowed ladder must belong to the recipe alone; writing it into the template would
        // change later salads.
        EXPECT_EQ(SaladTemplate()->ingredientCountInfos[2].count, 6);
    }
}

TEST_F(RecipeGenerationTest, ADayEventFillsTheCandidatesFromItsFridge) {
    // The event of the day being played counts, even for a slot of another day.
    Schedule().recipeDaysSets = {Day(1), Day(1)};
    Schedule().recipeDaysSets[1].dayEventType = DayEventType::FishDay;
    // Two correct picks use up both candidates the event can offer, so the result is known without
    // knowing the draws.
    Schedule().recipeDaysSets[0].recipes[0].correctCount = 2;
    Schedule().cycleRecipeDaysSets = {Day(1)};
    Schedule().Initialize();
    SetOpen(IT::FishSteak, false);
    // Level 1 is the only slot of day 1, the fish day, while the slot generated below belongs to
    // day 0.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(1);
    const auto eventDay = Schedule().CreateRandomRecipe(Schedule().recipeDaysSets[0].recipes[0]);
    ASSERT_NE(eventDay, nullptr);
    // Fish steak (closed, listed twice) and tomato; the shrimp has no item.
    std::vector<IT> all;
    for (const auto& info : eventDay->IngredientInfos()) all.push_back(info.type);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<IT>{IT::Tomato, IT::FishSteak}));

    // Level 0 puts play on day 0, which has no event, so the same slot goes back to the salad's
    // categories. Fish is not among them.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(0);
    const auto plainDay = Schedule().CreateRandomRecipe(Schedule().recipeDaysSets[0].recipes[0]);
    for (const auto& info : plainDay->IngredientInfos()) EXPECT_NE(info.type, IT::FishSteak);
}

// A slot with a list of dish kinds gives one recipe that holds a full recipe for each dish. Which
// one it answers for is stored for the class, not for the object, so a selection made through one
// recipe shows in the others until it is cleared.
TEST_F(RecipeGenerationTest, SelectiveSlotsOfferEachDishAsIfAlone) {
    RandomRecipeInfo slot = Slot(RT::None, 2, 1);
    slot.selectiveResultTypes = std::vector<RT>{RT::Salad, RT::Pie};
    slot.randomSeed = 40;
    const auto created = Schedule().CreateRandomRecipe(slot);
    auto* selective = dynamic_cast<SelectiveRecipe*>(created.get());
    ASSERT_NE(selective, nullptr);
    ASSERT_EQ(selective->Recipes().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        RandomRecipeInfo alone = slot;
        // Without the list the copy is an ordinary slot with the same seed, so the two ingredient
        // lists can be compared one to one. This also shows that the first dish's draws do not
        // shift the second's.
        alone.selectiveResultTypes.reset();
        alone.resultType = i == 0 ? RT::Salad : RT::Pie;
        const auto single = Schedule().CreateRandomRecipe(alone);
        EXPECT_EQ(selective->Recipes()[i]->ResultType(), alone.resultType);
        EXPECT_EQ(selective->Recipes()[i]->IngredientInfos(), single->IngredientInfos());
    }
    // Generating must leave the slot's own list as it was.
    EXPECT_EQ(slot.selectiveResultTypes->size(), 2u);

    // The choice is class-wide: a recipe generated again answers for the same dish.
    selective->SelectRecipe(selective->Recipes()[1].get());
    EXPECT_EQ(selective->ResultType(), RT::Pie);
    const auto again = Schedule().CreateRandomRecipe(slot);
    EXPECT_EQ(again->ResultType(), RT::Pie);
    EXPECT_EQ(again->Stages().size(), selective->Recipes()[1]->Stages().size());
    // A choice of one dish falls back to its first recipe.
    RandomRecipeInfo one = slot;
    one.selectiveResultTypes = std::vector<RT>{RT::Salad};
    EXPECT_EQ(Schedule().CreateRandomRecipe(one)->ResultType(), RT::Salad);
    // Passing null clears the choice, and the recipe answers for its first dish again.
    selective->SelectRecipe(nullptr);
    EXPECT_EQ(selective->ResultType(), RT::Salad);
    // A choice shorter than the one chosen in takes its last dish.
    RandomRecipeInfo three = slot;
    three.selectiveResultTypes = std::vector<RT>{RT::Salad, RT::Pie, RT::Salad};
    const auto longer = Schedule().CreateRandomRecipe(three);
    auto* wide = dynamic_cast<SelectiveRecipe*>(longer.get());
    ASSERT_NE(wide, nullptr);
    wide->SelectRecipe(wide->Recipes()[2].get());
    // Place 2 was chosen in a recipe of three dishes. This one has two, so it answers with place
    // 1.
    EXPECT_EQ(selective->CurrentRecipe(), selective->Recipes()[1].get());
    // The choice would outlive these objects, so it is cleared before the checks below rely on the
    // default.
    selective->SelectRecipe(nullptr);

    // Day sets know the slots of generated recipes only.
    const auto& day = Schedule().recipeDaysSets[0];
    // A recipe that did not come from this day answers 0, the same as null does, so 0 alone does
    // not prove that the recipe stands in the first slot.
    EXPECT_EQ(day.IndexOf(created.get()), 0);
    EXPECT_EQ(day.IndexOf(nullptr), 0);
    EXPECT_EQ(day.IndexOf(day.GetRecipe(1).get()), 1);
    // A choice of dishes stands at the place of the dish chosen.
    const SelectiveRecipe choice({day.GetRecipe(1)});
    // The choice holds a single dish, the one made from slot 1, so it resolves to that dish and
    // takes its place.
    EXPECT_EQ(day.IndexOf(&choice), 1);
}

// Kebab has no entry in the book at all. The result is a null recipe and an error that names the
// dish kind, so callers have to check for null.
TEST_F(RecipeGenerationTest, ADishKindWithoutATemplateGivesNoRecipe) {
    engine::LogCapture log;
    EXPECT_EQ(Schedule().CreateRandomRecipe(Slot(RT::Kebab, 1, 0)), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "The recipe book has no template for the dish kind Kebab; no recipe"));
}

class RecipeRemoteTest : public testing::RecipeGeneratorTest {};

// Parsing and acceptance are separate steps: each text here parses, and ApplyRemotes then decides
// whether the record may replace the schedule. One fault anywhere, in the first days or in the
// cycle, leaves the whole current schedule in place.
TEST_F(RecipeRemoteTest, ARemoteScheduleIsTakenOnlyWhole) {
    const std::string slot = R"({"resultType": 3, "correctCount": 2})";
    const std::string day = R"({"recipes": [)" + slot + "]}";
    const struct {
        const char* name;
        std::string text;
        // Null marks the record that must be taken. Otherwise this is the middle part of the
        // expected warning.
        const char* fault;
    } cases[] = {
        {"whole", R"({"randomSeed": 9, "recipeDaysSets": [)" + day + R"(], "cycleRecipeDaysSets": [)" + day + "]}",
         nullptr},
        {"no first days", R"({"cycleRecipeDaysSets": [)" + day + "]}", "it has no first days"},
        {"empty first days", R"({"recipeDaysSets": [], "cycleRecipeDaysSets": [)" + day + "]}",
         "it has no first days"},
        {"no cycle", R"({"recipeDaysSets": [)" + day + "]}", "its cycle has no recipe slots"},
        {"a cycle without slots", R"({"recipeDaysSets": [)" + day + R"(], "cycleRecipeDaysSets": [{"recipes": []}]})",
         "its cycle has no recipe slots"},
        {"a dish kind the book lacks", R"({"recipeDaysSets": [{"recipes": [{"resultType": 7}]}], "cycleRecipeDaysSets": [)" +
                                           day + "]}",
         "the recipe book has no template for the dish kind Kebab"},
        {"a choice the book lacks", R"({"recipeDaysSets": [)" + day +
                                        R"(], "cycleRecipeDaysSets": [{"recipes": [{"selectiveResultTypes": [3, 9]}]}]})",
         "the recipe book has no template for the dish kind Popcorn"},
        {"an entry whose template is missing", R"({"recipeDaysSets": [{"recipes": [{"resultType": 5}]}], "cycleRecipeDaysSets": [)" +
                                                   day + "]}",
         "the recipe book has no template for the dish kind Waffle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, because the accepted record replaces the schedule along the
        // way.
        const int seedBefore = Schedule().randomSeed;
        const size_t daysBefore = Schedule().recipeDaysSets.size();
        RecipeManagerRandomData record;
        ASSERT_TRUE(RecipeManagerRandomData::TryParse(c.text, record));
        engine::LogCapture log;
        Manager().ApplyRemotes(&record);
        if (!c.fault) {
            EXPECT_EQ(Schedule().randomSeed, 9);
            ASSERT_EQ(Schedule().recipeDaysSets.size(), 1u);
            // The seeds are given out again after the record is taken: it starts at 9, so the only
            // first-day slot gets 9 and the only cycle slot gets 10.
            EXPECT_EQ(Schedule().recipeDaysSets[0].recipes[0].randomSeed, 9);
            EXPECT_EQ(Schedule().cycleRecipeDaysSets[0].recipes[0].randomSeed, 10);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
            // The copy generates through its new owner.
            EXPECT_NE(Schedule().recipeDaysSets[0].GetRecipe(0), nullptr);
            ResetSchedule();
        } else {
            EXPECT_EQ(Schedule().randomSeed, seedBefore);
            EXPECT_EQ(Schedule().recipeDaysSets.size(), daysBefore);
            EXPECT_TRUE(log.Has(engine::LogLevel::Warning, std::string("RecipeManagerRandomData is not taken: ") +
                                                               c.fault + "; the schedule stays"));
        }
    }
}

TEST_F(RecipeRemoteTest, MalformedRemoteTextIsLoggedAndNotApplied) {
    // Three ways to fail: a dish kind given as text instead of a number, an object where a list of
    // days belongs, and text that breaks off in the middle. Each must answer false and log an
    // error message instead of throwing.
    const char* texts[] = {
        R"({"recipeDaysSets": [{"recipes": [{"resultType": "Salad"}]}]})",
        R"({"recipeDaysSets": {}})",
        R"({"randomSeed": )",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        RecipeManagerRandomData record;
        EXPECT_FALSE(RecipeManagerRandomData::TryParse(text, record));
        EXPECT_TRUE(log.HasSubstring("RecipeManagerRandomData does not parse"));
    }
}

// Writes a schedule to text and reads it back. Values of zero and empty choices are left out, and
// a field missing from the text gets its default on reading. A level type of None therefore comes
// back as Default: the round trip is not exact for such fields.
TEST_F(RecipeRemoteTest, TheAuthoringCopyLeavesOutZerosAndReadsBackDefaults) {
    RandomRecipeInfo slot = Slot(RT::Salad, 2, 0);
    slot.levelType = LevelType::None;
    slot.fridgeOpeningType = FridgeOpeningType::None;
    slot.selectiveResultTypes = std::vector<RT>{};
    RecipeRandomDaySet day = Day(0);
    day.hubType = HubType::None;
    day.recipes = {slot};
    Schedule().randomSeed = 600;
    Schedule().recipeDaysSets = {day};
    Schedule().cycleRecipeDaysSets = {Day(1)};
    Schedule().Initialize();

    // The cycle day shows the other side: its defaults are not zero, so hub type 1, level type 1
    // and opening type 3 are written out. Slot seeds are not part of the text.
    Manager().SerializeRandomRecipes();
    EXPECT_EQ(Manager().randomDataSerializedString,
              R"({"beadSortTypes":{"types":[]},"cycleRecipeDaysSets":[{"hubType":1,"recipes":[{"correctCount":1,)"
              R"("fridgeOpeningType":3,"levelType":1,"resultType":3}]}],"randomSeed":600,)"
              R"("recipeDaysSets":[{"recipes":[{"correctCount":2,"resultType":3}]}]})");
    // The slot was given an empty list of dishes; by now the live schedule holds no list at all,
    // so it counts as an ordinary slot.
    EXPECT_FALSE(Schedule().recipeDaysSets[0].recipes[0].selectiveResultTypes.has_value());

    // The first days are emptied, so what is found afterwards must have come from the text.
    Schedule().recipeDaysSets.clear();
    Manager().DeserializeRandomRecipes();
    ASSERT_EQ(Schedule().recipeDaysSets.size(), 1u);
    const RandomRecipeInfo& read = Schedule().recipeDaysSets[0].recipes[0];
    EXPECT_EQ(read.levelType, LevelType::Default);
    EXPECT_EQ(read.fridgeOpeningType, FridgeOpeningType::ThreeRows);
    EXPECT_EQ(Schedule().recipeDaysSets[0].hubType, HubType::Default);
    // Reading also numbers the slots again from the stored seed 600, first days before the cycle,
    // with no call to Initialize here.
    EXPECT_EQ(read.randomSeed, 600);
    EXPECT_EQ(Schedule().cycleRecipeDaysSets[0].recipes[0].randomSeed, 601);
}

}  // namespace
}  // namespace kitchen
