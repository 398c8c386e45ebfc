/*
 * Plays the recipe content through its opening levels and checks that what comes out is complete
 * and consistent. The fixture builds a shop from the settings file, publishes it through a global
 * catalog and stores a starting ingredient queue, and the level loop then asks the recipe manager
 * for one recipe per level. Finishing a level opens an ingredient in that shop, so later levels
 * depend on earlier ones and the loop must run in order. The other two tests read the content
 * without playing it: one looks over the book, the schedule and the result tiers, the other sends
 * the authored stages through JSON and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/level/level_stage_kinds.h"
#include "core/recipes/last_ingredients.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/recipe_new.h"
#include "core/recipes/recipe_stage_factory.h"
#include "core/recipes/selective_recipe.h"
#include "core/recipes/serialized_ingredients_queue.h"
#include "core/recipes/stages/bead_sort_recipe_stage.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "core/settings/level_result_settings.h"
#include "economy/items/shop_item_factory.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "tests/core/recipes/recipe_generator_fixture.h"

namespace kitchen {
namespace {

// Levels 0 to 59 are played. The coverage checks at the end need this many to be enough for each
// stage kind and dish kind to turn up, so lowering it can fail them with the content unchanged.
constexpr int kLevels = 60;

// The authored recipe content played through its first levels the way the
// game does: the fridge queue seeded from the default ingredients, and
// every level opening the ingredient its recipe unlocks.
class AuthoredRecipesTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string text;
        ASSERT_TRUE(engine::Assets::ReadText("settings/ShopManager.json", text));
        const auto data = nlohmann::json::parse(text);
        auto items = CreateShopItems(data.at("shopItems"));
        shop = std::make_unique<testing::FakeIngredientShop>();
        // The keys drive the outer loop, so the shop lists its ingredients in the order of the
        // keys and not in that of the items. A match is released into the shop and leaves a null
        // behind, which is why later passes test the item before using it. An item with the right
        // key but another class stays where it is.
        for (const auto& key : data.at("ingredientsShopItems"))
            for (auto& item : items)
                if (item && item->ContentKey() == key.get<std::string>() && dynamic_cast<IngredientShopItem*>(item.get()))
                    shop->ingredients.emplace_back(static_cast<IngredientShopItem*>(item.release()));
        // The catalog is handed a bare pointer while the fixture keeps ownership, so the shop has
        // to outlive its time in the catalog.
        ShopItemCatalog::Set(shop.get());

        std::vector<IngredientShopItem*> defaults;
        for (const auto& item : shop->ingredients)
            if (item->IsDefault()) defaults.push_back(item.get());
        // A stable sort keeps ingredients of equal defaultOrder in the order of the keys, so the
        // starting queue is the same on each run.
        std::stable_sort(defaults.begin(), defaults.end(),
                         [](const IngredientShopItem* a, const IngredientShopItem* b) { return a->defaultOrder < b->defaultOrder; });
        SerializedIngredientsQueue queue;
        // The second value is the queue's size before the push, which numbers the entries 0, 1, 2
        // and so on in sorted order.
        for (const auto* item : defaults) queue.queue.push_back({item->ingredientType, static_cast<int>(queue.queue.size())});
        // The queue is stored here, before a test body asks for its first recipe.
        SerializedIngredientsQueue::Serialize(queue);
    }

    void TearDown() override {
        // The catalog lets go of the shop first, since the shop itself dies with the fixture after
        // this method.
        ShopItemCatalog::Set(nullptr);
        EngineTest::TearDown();
    }

    // What a level does when its stage finishes: opens the recipe's
    // ingredient and forgets the recent ones.
    void FinishLevel(IngredientType unlockIngredient) {
        // The scan does not stop at the first match, and a type that the shop does not hold opens
        // nothing.
        for (auto& item : shop->ingredients)
            if (item->ingredientType == unlockIngredient) item->Open(OpenItemMethodType::Free, nullptr);
        LastIngredients::Clear();
    }

    // The recipes a level offers: the one recipe, or every dish of a choice.
    static std::vector<const IRecipe*> Offered(const IRecipe& recipe) {
        // The returned pointers are borrowed from the recipe, so the caller keeps it alive while
        // using them. Both shapes come back as a list, which lets the level loop treat a single
        // dish and a choice alike.
        if (const auto* selective = dynamic_cast<const SelectiveRecipe*>(&recipe)) {
            std::vector<const IRecipe*> out;
            for (const auto& r : selective->Recipes()) out.push_back(r.get());
            return out;
        }
        return {&recipe};
    }

    std::unique_ptr<testing::FakeIngredientShop> shop;
};

// Each level is checked on its own, while the kinds seen are gathered in two sets that are
// compared with the full lists only after the last level.
TEST_F(AuthoredRecipesTest, TheFirstLevelsGenerateEveryDishAndEveryStageKind) {
    engine::LogCapture log;
    const RecipeBook* book = RecipeBook::Instance();
    std::set<LevelStageType> stageKinds;
    std::set<RecipeResultType> dishKinds;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The level number goes into the statistics before the recipe is requested, because
        // GetCurrentRecipe takes no level argument.
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(level);
        int day = -1;
        const IRecipeDaySet* daySet = nullptr;
        const auto recipe = RecipeManager::Instance()->GetCurrentRecipe(daySet, day);
        // These two are assertions and not expectations because the lines below dereference both
        // pointers.
        ASSERT_NE(recipe, nullptr);
        ASSERT_NE(daySet, nullptr);
        // The boss offers a choice of dishes at each of its levels.
        if (daySet->HubType() == HubType::Boss) {
            EXPECT_NE(dynamic_cast<const SelectiveRecipe*>(recipe.get()), nullptr);
        }
        for (const IRecipe* offered : Offered(*recipe)) {
            // Dishes inside a choice count towards coverage too, even though a player would cook
            // only one of them.
            dishKinds.insert(offered->ResultType());
            // Every dish has its name in the texts.
            EXPECT_NE(offered->RecipeName().rfind("dish_", 0), 0u) << offered->RecipeName();
            // Only the ingredients marked correct are gathered; the wrong ones on offer may well
            // clash or spoil a stage.
            std::vector<IngredientType> correct;
            for (const auto& info : offered->IngredientInfos())
                if (info.isCorrect) correct.push_back(info.type);
            bool hasFridge = false;
            for (const auto& stage : offered->Stages()) {
                ASSERT_NE(stage, nullptr);
                stageKinds.insert(stage->CurrentLevelStageType());
                // The flag is accumulated, so one fridge among the stages is enough, wherever it
                // stands.
                hasFridge |= stage->CurrentLevelStageType() == LevelStageType::Fridge;
                // A board that fills itself has something to spawn.
                if (const auto* board = dynamic_cast<const CuttingBoardRecipeStage*>(stage.get());
                    board && board->SpawnObjects()) {
                    EXPECT_FALSE(board->IngredientsInfos().empty());
                }
                // No stage of the dish is spoilt by what the order asks for.
                RecipeBook::UnsuitableIngredientInfo rule;
                // A stage kind without a rule has nothing that could spoil it, so the loop moves
                // on to the next stage.
                if (!book->TryGetUnsuitableIngredientInfo(stage->CurrentLevelStageType(), rule)) continue;
                for (IngredientType type : correct) {
                    EXPECT_EQ(std::count(rule.ingredients.begin(), rule.ingredients.end(), type), 0)
                        << EnumToString(type) << " spoils " << EnumToString(stage->CurrentLevelStageType());
                }
            }
            // A dish picked from the fridge asks for something, and what it
            // asks for goes together.
            if (hasFridge) {
                // A dish without a fridge stage may have no correct ingredients at all, hence the
                // condition.
                EXPECT_FALSE(correct.empty()) << EnumToString(offered->ResultType());
            }
            EXPECT_TRUE(book->FindIncompatiblePairs(correct).empty()) << EnumToString(offered->ResultType());
        }
        const auto* generated = dynamic_cast<const RecipeNew*>(recipe.get());
        // The unlock comes after all checks of this level, so it can only influence the following
        // ones. A recipe that is not a RecipeNew opens nothing and leaves the recent ingredients
        // as they are.
        if (generated) FinishLevel(generated->UnlockIngredient());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The prefix that no dish name may begin with must not turn up in the captured log either.
    EXPECT_FALSE(log.HasSubstring("dish_"));

    for (const auto& kind : LevelStageKinds()) {
        // Kinds that have no stage class are left out, as no recipe could hold a stage of them.
        if (!kind.stageClass) continue;
        EXPECT_TRUE(stageKinds.count(kind.type)) << EnumToString(kind.type) << " appears in no recipe";
    }
    for (const auto& member : EnumMembers<RecipeResultType>()) {
        if (member.value == RecipeResultType::None) continue;
        EXPECT_TRUE(dishKinds.count(member.value)) << member.name << " is never generated";
    }
}

// Reads the content as loaded, without playing a level, and accepts neither a warning nor an error
// while doing so.
TEST_F(AuthoredRecipesTest, TheAuthoredContentReadsWhole) {
    engine::LogCapture log;
    const RecipeBook* book = RecipeBook::Instance();
    EXPECT_EQ(book->categoriesCompatibilityMask.Length(), RecipeBook::CategoriesCount);
    // One template per dish kind.
    for (const auto& member : EnumMembers<RecipeResultType>()) {
        if (member.value == RecipeResultType::None) continue;
        const auto* info = book->FindRecipeInfo(member.value);
        // The name of the dish kind is printed on failure, and the assertion ends the test before
        // the null entry is used.
        ASSERT_NE(info, nullptr) << member.name;
        ASSERT_NE(info->Template(), nullptr) << member.name;
        EXPECT_EQ(info->Template()->ResultType(), member.value);
        EXPECT_FALSE(info->Template()->stages.empty()) << member.name;
    }
    const RecipeManager* manager = RecipeManager::Instance();
    EXPECT_TRUE(manager->RandomData().FindScheduleFault().empty());
    EXPECT_FALSE(manager->RandomData().beadSortTypes.types.empty());
    EXPECT_FALSE(manager->FridgeData().createFridgePageDatas.empty());
    // Every bead-sort board the schedule can draw has its settings.
    const auto* chocobox = book->FindRecipeInfo(RecipeResultType::Chocobox)->Template();
    // The loop above has already shown that this dish has a template with at least one stage, so
    // taking stage 0 cannot throw. The cast gives null if the first stage is of another class,
    // which the next line catches.
    const auto* beadSort = dynamic_cast<const BeadSortRecipeStage*>(chocobox->stages.at(0).get());
    ASSERT_NE(beadSort, nullptr);
    for (const auto& type : manager->RandomData().beadSortTypes.types)
        EXPECT_TRUE(std::any_of(beadSort->settings.begin(), beadSort->settings.end(), [&](const BeadSortRecipeSettings& s) {
            // Both the type and the key have to agree; the same key under another container type
            // is no match.
            return s.type == type.beadSortContainersSetType && s.key == type.key;
        })) << type.key;
    // The result tiers cover every result from 0 to 1, with the fault added.
    const LevelResultSettings* tiers = LevelResultSettings::Instance();
    // Both ends of the range and its middle are probed, so a tier list that stops short of 0 or 1
    // is noticed.
    for (float result : {0.0f, 0.5f, 1.0f}) EXPECT_NE(tiers->GetResultInfo(result), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// What the authored JSON gives is what the stage holds: every member, and
// every member of its nested records, comes back when the stage is written.
// Numbers stored as floats compare to their float precision.
void ExpectHolds(const nlohmann::json& authored, const nlohmann::json& written, const std::string& path) {
    // This branch comes first so that floats never reach the exact comparison at the end. The
    // tolerance is 1e-6 for values up to 1 in size and grows with them beyond that: 250.0 may be
    // off by 0.00025. An authored integer takes the last branch and must be equal, though 1 and
    // 1.0 count as equal there.
    if (authored.is_number_float() && written.is_number()) {
        const double a = authored.get<double>();
        EXPECT_NEAR(written.get<double>(), a, 1e-6 * std::max(1.0, std::abs(a))) << path;
    } else if (authored.is_object() && written.is_object()) {
        for (const auto& [key, value] : authored.items()) {
            // The check runs one way: an authored key must be present in the written object, while
            // extra written keys, such as members left at their defaults, are accepted. A missing
            // key is reported and skipped, so one run lists them all.
            if (!written.contains(key)) {
                ADD_FAILURE() << path << "." << key << " is read into no field";
                continue;
            }
            ExpectHolds(value, written[key], path + "." + key);
        }
    } else if (authored.is_array() && written.is_array() && authored.size() == written.size()) {
        // The sizes are known to be equal here, so the index fits both arrays. Arrays of different
        // length fall through to the last branch and fail there as a whole.
        for (size_t i = 0; i < authored.size(); ++i)
            ExpectHolds(authored[i], written[i], path + "[" + std::to_string(i) + "]");
    } else {
        // Strings, booleans, integers and nulls end here, as do pairs whose JSON types differ.
        EXPECT_EQ(written, authored) << path;
    }
}

TEST_F(AuthoredRecipesTest, AuthoredStagesReadIntoTheirFieldsAndWriteBackTheSame) {
    engine::LogCapture log;
    int stages = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(engine::Assets::Root()) / "settings/recipes")) {
        std::string text;
        ASSERT_TRUE(engine::Assets::ReadText("settings/recipes/" + file.path().filename().string(), text));
        const auto recipe = nlohmann::json::parse(text);
        for (const auto& authored : recipe.at("stages")) {
            // The path starts with the file name and the stage kind, so a failure points to the
            // place in the content.
            const std::string path = file.path().stem().string() + "." + authored.value("kind", std::string());
            const auto stage = CreateRecipeStage(authored);
            const nlohmann::json written = RecipeStageToJson(*stage);
            ExpectHolds(authored, written, path);
            // The written form is read and written once more and must come out exactly equal, with
            // no tolerance, because any rounding to float has already happened in the first pass.
            EXPECT_EQ(RecipeStageToJson(*CreateRecipeStage(written)), written) << path;
            ++stages;
        }
    }
    // Without a lower bound the test would pass on a directory with no recipes in it.
    EXPECT_GE(stages, 30);
    // No level is given, so a message of any level fails the test.
    EXPECT_EQ(log.Count(), 0);
}

}  // namespace
}  // namespace kitchen
