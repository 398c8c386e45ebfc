/*
 * Builds a small in-memory world for recipe generation and gives derived tests handles to change
 * it. SetUp registers the recipe book, the dish templates, the compartment counts and the recipe
 * manager as engine assets, and installs a fake shop as the global item catalog. The schedule
 * lives inside the registered manager, so Schedule, ResetSchedule and the template accessors work
 * only once SetUp has run. Those accessors hand out the registered objects themselves, so a write
 * through them is seen by recipes generated later in the same test. TearDown takes the shop out of
 * the catalog before the fixture that owns it goes away.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/resource_manager.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/serialized_ingredients_queue.h"
#include "core/recipes/stages/baker_recipe_stage.h"
#include "core/recipes/stages/bowl_recipe_stage.h"
#include "core/recipes/stages/clean_recipe_stage.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "core/recipes/stages/dough_recipe_stage.h"
#include "core/recipes/stages/drink_recipe_stage.h"
#include "core/recipes/stages/fridge_recipe_stage.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/shop_item_catalog.h"
#include "engine/core/assets.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// A shop that lists only ingredient items, in the order they were added.
class FakeIngredientShop : public engine::ScriptableObject, public IShopItemCatalog {
public:
    // The list is emptied before the type check, so a caller's old content is gone even when the
    // answer is false. True means that at least one item matched; an ingredient query without a
    // match also answers false.
    bool TryGetAll(ItemType type, bool opened, std::vector<ShopItemBase*>& items) const override {
        items.clear();
        if (type != ItemType::Ingredient) return false;
        for (const auto& item : ingredients)
            if (item->IsOpen() == opened) items.push_back(item.get());
        return !items.empty();
    }

    // The shop owns its items. TryGetAll hands out raw pointers that are valid only as long as
    // this vector keeps them.
    std::vector<std::unique_ptr<IngredientShopItem>> ingredients;
};

// A small recipe world: a book with a salad (fridge, cutting board, bowl),
// a pie (fridge, dough, oven), a drink (drink machine, clean) and a waffle
// entry whose template is missing; ingredient items of which fish steak,
// alone, starts closed; two fridge page layouts; compartments of known
// counts; and a schedule of one first day of two slots and a cycle of one.
class RecipeGeneratorTest : public EngineTest {
protected:
    // The base set-up comes first, and ResetSchedule comes last because it reaches the schedule
    // through the registered RecipeManager.
    void SetUp() override {
        EngineTest::SetUp();
        using IT = IngredientType;
        using IC = IngredientCategory;

        auto book = std::make_unique<RecipeBook>();
        book->ingredientTypesByCategories = {
            {IC::Vegetables, {IT::Tomato, IT::Onion, IT::Cucumber, IT::Carrot}},
            {IC::Greens, {IT::Salad}},
            {IC::Cheese, {IT::Cheese}},
            {IC::Fruit, {IT::Banana, IT::Strawberry}},
            {IC::Fish, {IT::FishSteak, IT::Shrimp}},
        };
        book->recipesInfos = {
            Info(RecipeResultType::Salad, "recipes/test_salad", {IC::Vegetables, IC::Greens, IC::Cheese}),
            Info(RecipeResultType::Pie, "recipes/test_pie", {IC::Fruit}),
            Info(RecipeResultType::Drink, "recipes/test_drink", {}),
            Info(RecipeResultType::Waffle, "recipes/missing_waffle", {}),
        };
        book->recipesInfos[0].defaultName = "dish_test_salad";
        // The event fridge is uneven on purpose: fish steak stands in it twice and shrimp has no
        // item in the shop, so candidates taken from it must be made distinct and matched with
        // items.
        RecipeBook::FridgeEventInfo fishDay;
        fishDay.eventType = DayEventType::FishDay;
        for (IT type : {IT::FishSteak, IT::Shrimp, IT::FishSteak, IT::Tomato})
            fishDay.fridgeContainerDatas.push_back({FridgeContainerKind(type, {1, 1}), 0, 0});
        book->fridgeEventInfos = {fishDay};
        engine::Assets::RegisterAsset("RecipeBook", std::move(book));

        auto salad = std::make_unique<Recipe>();
        salad->resultType = RecipeResultType::Salad;
        // The first number of each step is its count, so the ladder is 1, 3, 6. Tests compare
        // narrowed ladders with these values.
        salad->ingredientCountInfos = {{1, 0}, {3, 20}, {6, 50}};
        auto fridge = std::make_shared<FridgeRecipeStage>();
        fridge->misconductPenalty = 0.05f;
        auto board = std::make_shared<CuttingBoardRecipeStage>();
        board->maxIngredientsCount = 6;
        // One preset entry on the template's board lets a test tell a fresh board, which starts
        // empty, from a template that was written to.
        board->SetIngredients({{IT::Tomato, 2}});
        salad->stages = {fridge, board, std::make_shared<BowlRecipeStage>()};
        engine::Assets::RegisterAsset("recipes/test_salad", std::move(salad));

        auto pie = std::make_unique<Recipe>();
        pie->resultType = RecipeResultType::Pie;
        pie->ingredientCountInfos = {{1, 0}, {3, 20}, {6, 50}};
        pie->stages = {std::make_shared<FridgeRecipeStage>(), std::make_shared<DoughRecipeStage>(),
                       std::make_shared<BakerRecipeStage>()};
        engine::Assets::RegisterAsset("recipes/test_pie", std::move(pie));

        auto drink = std::make_unique<Recipe>();
        drink->resultType = RecipeResultType::Drink;
        drink->stages = {std::make_shared<DrinkRecipeStage>(), std::make_shared<CleanRecipeStage>()};
        engine::Assets::RegisterAsset("recipes/test_drink", std::move(drink));

        shop = std::make_unique<FakeIngredientShop>();
        // Content keys run from 500 for tomato to 508 for fish steak, so each item has its own.
        // Shrimp gets no item although the book lists it under fish.
        int key = 500;
        for (IT type : {IT::Tomato, IT::Onion, IT::Cucumber, IT::Carrot, IT::Salad, IT::Cheese, IT::Banana,
                        IT::Strawberry, IT::FishSteak}) {
            auto item = std::make_unique<IngredientShopItem>();
            item->ingredientType = type;
            item->SetContentKey(std::to_string(key++));
            item->SetIsDefault(type != IT::FishSteak);
            shop->ingredients.push_back(std::move(item));
        }
        // The catalog gets a raw pointer while the fixture keeps ownership, so TearDown has to
        // clear it.
        ShopItemCatalog::Set(shop.get());

        auto resources = std::make_unique<ResourceManager>();
        // Each type gets the same count for both cell sizes, which lets CompartmentCount answer by
        // type alone.
        for (const auto& [type, count] : counts)
            for (glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(2, 1)})
                resources->fridgeContainerInfos.push_back({FridgeContainerKind(type, size), count, {}});
        engine::Assets::RegisterAsset("ResourceManager", std::move(resources));

        auto manager = std::make_unique<RecipeManager>();
        CreateFridgePageData threeCells;
        // The cells are listed with index 2 first, so a page filled in list order instead of index
        // order would differ from what the tests expect.
        threeCells.cells = {{2, {2, 1}, {2, 1}}, {0, {1, 1}, {0, 0}}, {1, {1, 1}, {1, 0}}};
        CreateFridgePageData twoCells;
        twoCells.cells = {{0, {1, 1}, {0, 0}}, {1, {1, 1}, {1, 0}}};
        // The order of the layouts matters: pages take three cells, then two, then three again.
        // Six queued ingredients therefore fill 3 + 2 + 1 cells.
        manager->fridgeData.createFridgePageDatas = {threeCells, twoCells};
        engine::Assets::RegisterAsset("RecipeManager", std::move(manager));
        ResetSchedule();
    }

    void TearDown() override {
        ShopItemCatalog::Set(nullptr);
        EngineTest::TearDown();
    }

    // Only the path is stored and nothing is loaded here, so an entry can name a template that is
    // not registered, as the waffle entry does.
    static RecipeBook::RecipeInfo Info(RecipeResultType type, const std::string& path,
                                       std::vector<IngredientCategory> categories) {
        RecipeBook::RecipeInfo info;
        info.recipeType = type;
        info.recipe.path = path;
        info.ingredients = std::move(categories);
        return info;
    }

    static RandomRecipeInfo Slot(RecipeResultType type, int correct, int incorrect) {
        RandomRecipeInfo slot;
        slot.resultType = type;
        slot.correctCount = correct;
        slot.incorrectCount = incorrect;
        return slot;
    }

    // A day of salad slots of one correct ingredient each.
    static RecipeRandomDaySet Day(int slots) {
        RecipeRandomDaySet day;
        for (int i = 0; i < slots; ++i) day.recipes.push_back(Slot(RecipeResultType::Salad, 1, 0));
        return day;
    }

    // Assigning a default-built schedule drops whatever a test changed. Initialize must follow the
    // new day lists, because it gives the slots their seeds.
    void ResetSchedule() {
        Schedule() = RecipeManagerRandomData{};
        Schedule().recipeDaysSets = {Day(2)};
        Schedule().cycleRecipeDaysSets = {Day(1)};
        Schedule().Initialize();
    }

    RecipeManager& Manager() { return *RecipeManager::Instance(); }
    RecipeManagerRandomData& Schedule() { return Manager().randomData; }
    Recipe* SaladTemplate() { return engine::Assets::Load<Recipe>("recipes/test_salad"); }
    // The stage positions 0 and 1 here and in SaladBoard follow the order in which SetUp lists the
    // salad's stages.
    FridgeRecipeStage* SaladFridge() { return dynamic_cast<FridgeRecipeStage*>(SaladTemplate()->stages[0].get()); }
    CuttingBoardRecipeStage* SaladBoard() {
        return dynamic_cast<CuttingBoardRecipeStage*>(SaladTemplate()->stages[1].get());
    }

    // Changes the default and deletes the stored open state too, so a value saved earlier cannot
    // outlive the change. A type without a shop item, such as shrimp, is left alone without a
    // message.
    void SetOpen(IngredientType type, bool open) {
        for (auto& item : shop->ingredients)
            if (item->ingredientType == type) {
                item->SetIsDefault(open);
                engine::PlayerPrefs::DeleteKey(item->OpenPrefsKey());
            }
    }

    // Each entry's second value is its place in the queue, read before the entry is added: three
    // types get 0, 1 and 2. For an empty list the stored key is deleted before the empty queue is
    // serialized.
    void SetQueue(const std::vector<IngredientType>& types) {
        SerializedIngredientsQueue queue;
        for (IngredientType type : types) queue.queue.push_back({type, static_cast<int>(queue.queue.size())});
        if (types.empty()) engine::PlayerPrefs::DeleteKey(SerializedIngredientsQueue::KEY);
        SerializedIngredientsQueue::Serialize(queue);
    }

    // Throws std::out_of_range for a type missing from the table, such as shrimp.
    int CompartmentCount(IngredientType type) const { return counts.at(type); }

    std::unique_ptr<FakeIngredientShop> shop;
    const std::map<IngredientType, int> counts = {
        {IngredientType::Tomato, 3}, {IngredientType::Onion, 2},  {IngredientType::Cucumber, 2},
        {IngredientType::Carrot, 3}, {IngredientType::Salad, 1},  {IngredientType::Cheese, 2},
        {IngredientType::Banana, 2}, {IngredientType::Strawberry, 3}, {IngredientType::FishSteak, 1},
    };
};

}  // namespace kitchen::testing
