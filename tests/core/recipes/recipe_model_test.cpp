/*
 * Checks the recipe model by filling a Recipe or a strategy object, calling it and comparing the
 * results. Some tests set the fields directly, others go through FromJson, so rules and reading
 * are checked separately. Output arguments usually start with a marker value, which shows whether
 * a call overwrote them or left them alone. Two pieces of state lie outside the objects: the asset
 * registry, which must hold the result tiers before a reward is asked for, and the engine's random
 * generator, which is seeded again before a draw is compared. Reading has two kinds of failure:
 * out-of-range numbers keep defaults with a warning, while malformed templates throw and change
 * nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level/kinds/level_stage_negative_rating_type.h"
#include "core/recipes/day_event_type.h"
#include "core/recipes/fridge_recipe_stage_new.h"
#include "core/recipes/pan_controller_strategy_info.h"
#include "core/recipes/recipe.h"
#include "core/recipes/stages/bowl_recipe_stage.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "core/recipes/stages/dough_recipe_stage.h"
#include "core/recipes/stages/fridge_recipe_stage.h"
#include "core/recipes/stages/salad_decoration_recipe_stage.h"
#include "core/settings/level_result_settings.h"
#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/enum_kinds.h"
#include "tests/support/out_of_range_numbers.h"

namespace kitchen {
namespace {

using IT = IngredientType;

// The tests on this fixture run inside the engine environment that EngineTest sets up. They need a
// suite name different from the plain RecipeModel tests, because GoogleTest does not allow TEST
// and TEST_F to share one suite.
class RecipeModelTest : public testing::EngineTest {};

TEST(RecipeModelKinds, DayEventsAndComplaintsHaveTheirNumbers) {
    using D = DayEventType;
    // Each row ties an enumerator to its number and its printed name. Inserting an enumerator in
    // the middle would shift the later numbers and fail here.
    testing::ExpectEnumKinds<D>({
        {D::None, 0, "None"},
        {D::SweetDay, 1, "SweetDay"},
        {D::ExoticTreats, 2, "ExoticTreats"},
        {D::FishDay, 3, "FishDay"},
        {D::TropicThunder, 4, "TropicThunder"},
        {D::Halloween, 5, "Halloween"},
    });
    using N = LevelStageNegativeRatingType;
    testing::ExpectEnumKinds<N>({
        {N::None, 0, "None"},
        {N::IncompatiblePairs, 1, "IncompatiblePairs"},
        {N::Cutting, 2, "Cutting"},
        {N::FryingQte, 3, "FryingQte"},
        {N::BlenderQte, 4, "BlenderQte"},
        {N::OvenQte, 5, "OvenQte"},
        {N::UnsuitableFryingIngredient, 6, "UnsuitableFryingIngredient"},
        {N::UnsuitableBlenderIngredient, 7, "UnsuitableBlenderIngredient"},
        {N::UnsuitableSaladIngredient, 8, "UnsuitableSaladIngredient"},
        {N::MissedIngredients, 9, "MissedIngredients"},
        {N::IncorrectIngredients, 10, "IncorrectIngredients"},
        {N::IncompatibleFoodDecoration, 11, "IncompatibleFoodDecoration"},
    });
}

TEST(RecipeModel, IngredientChecksCountListAndPenalise) {
    // miss counts correct recipe entries whose type was not used, and incorrect counts wrong
    // entries whose type was used. Both counts walk the recipe entries, so duplicates matter in
    // the recipe but not in the used list. With the default rates of 0.1 each, the third case has
    // one miss and two incorrect entries, giving 0.1 + 2 * 0.1 = 0.3. A used type that the recipe
    // does not list, as in the last case, costs nothing.
    const struct {
        const char* name;
        std::vector<RecipeIngredientInfo> recipe;
        std::vector<IT> used;
        int miss;
        int incorrect;
        std::vector<IT> missedList;
        std::vector<IT> incorrectList;
        float penalty;
    } cases[] = {
        {"repeats in the used list count once",
         {{IT::Tomato, true}, {IT::Carrot, true}, {IT::Onion, false}},
         {IT::Tomato, IT::Tomato, IT::Onion},
         1, 1, {IT::Carrot}, {IT::Onion}, 0.2f},
        {"a correct type listed twice is present twice",
         {{IT::Tomato, true}, {IT::Tomato, true}},
         {IT::Tomato},
         0, 0, {}, {}, 0.0f},
        {"an incorrect type listed twice counts twice",
         {{IT::Onion, false}, {IT::Onion, false}, {IT::Salad, true}},
         {IT::Onion},
         1, 2, {IT::Salad}, {IT::Onion, IT::Onion}, 0.3f},
        {"nothing used misses every correct one", {{IT::Tomato, true}, {IT::Cheese, true}}, {}, 2, 0,
         {IT::Tomato, IT::Cheese}, {}, 0.2f},
        {"no ingredients, no penalty", {}, {IT::Tomato}, 0, 0, {}, {}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recipe recipe;
        recipe.ingredientInfos = c.recipe;
        // Neither expected count is ever -1, so a count that was not written shows up, and so does
        // one that was added to instead of set.
        int miss = -1;
        int incorrect = -1;
        recipe.CheckRecipeIngredients(c.used, miss, incorrect);
        EXPECT_EQ(miss, c.miss);
        EXPECT_EQ(incorrect, c.incorrect);
        // The list overload must replace what the caller passes in. A Banana left over in either
        // list would break the comparison below.
        std::vector<IT> missed{IT::Banana};
        std::vector<IT> wrong{IT::Banana};
        // The lists keep the order of the recipe entries, and a wrong type listed twice appears
        // twice.
        recipe.CheckRecipeIngredients(c.used, missed, wrong);
        EXPECT_EQ(missed, c.missedList);
        EXPECT_EQ(wrong, c.incorrectList);
        EXPECT_NEAR(recipe.GetTotalPenalty(c.used), c.penalty, 1e-6f);
    }
}

TEST(RecipeModel, PenaltiesFollowTheTemplatesRates) {
    Recipe recipe;
    recipe.ingredientInfos = {{IT::Tomato, true}, {IT::Carrot, true}, {IT::Onion, false}};
    recipe.SetCorrectIngredientMissPenalty(0.25f);
    recipe.SetIncorrectIngredientPenalty(0.05f);
    // Tomato and Carrot are missed and Onion is wrongly used, so the penalty is 2 * 0.25 + 0.05 =
    // 0.55. The two rates differ, so swapping them would give 0.35 and fail.
    EXPECT_NEAR(recipe.GetTotalPenalty({IT::Onion}), 2 * 0.25f + 0.05f, 1e-6f);
}

// The product must be rounded to float before the ceiling is taken. 1.1f is slightly more than
// 1.1, so in double precision 1.1f * 300 is just above 330 and would round up to 331, while the
// float product is exactly 330. Real fractions still go up: 0.75 * 350 = 262.5 gives 263, and
// 0.333 * 300 = 99.9 gives 100.
TEST(RecipeModel, TierCoinsAreTheCeilingOfTheSinglePrecisionProduct) {
    const struct {
        float multiplier;
        int coins;
        int expected;
    } cases[] = {{1.5f, 300, 450}, {1.25f, 300, 375}, {0.333f, 300, 100}, {0.0f, 300, 0},
                 {1.1f, 300, 330}, {0.75f, 350, 263}, {1.0f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.multiplier) + " x " + std::to_string(c.coins));
        EXPECT_EQ(RecipeRules::TierCoins(c.multiplier, c.coins), c.expected);
    }
}

TEST_F(RecipeModelTest, ResultAndRewardComeFromTheResultTiers) {
    auto tiers = std::make_unique<LevelResultSettings>();
    // Each tier holds an upper limit for the result, a reaction and a coin multiplier. The tiers
    // are deliberately out of order: 0.41 is above the 0.4 limit and belongs to the 0.7 tier,
    // although the 1.0 tier comes earlier in the list.
    tiers->resultInfos = {{0.4f, CustomerReactionType::Sad, 0.5f},
                          {1.0f, CustomerReactionType::VeryHappy, 1.1f},
                          {0.7f, CustomerReactionType::Happy, 1.0f}};
    // The registry takes ownership of the settings here. This has to come before GetResult and
    // GetReward, which get their tiers from this asset and not from the recipe.
    engine::Assets::RegisterAsset("LevelResultSettings", std::move(tiers));

    Recipe recipe;
    recipe.SetDefaultCoinsReward(300);
    const struct {
        float result;
        CustomerReactionType reaction;
        int coins;
    } cases[] = {{0.0f, CustomerReactionType::Sad, 150},
                 {0.41f, CustomerReactionType::Happy, 300},
                 {1.0f, CustomerReactionType::VeryHappy, 330}};
    // Coins are the default reward times the tier's multiplier: 300 * 0.5 = 150, 300 * 1.0 = 300
    // and 300 * 1.1 = 330. GetReward starts from the reaction instead of the result and must reach
    // the same amount.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        CustomerReactionType reaction = CustomerReactionType::None;
        int coins = -1;
        recipe.GetResult(c.result, reaction, coins);
        EXPECT_EQ(reaction, c.reaction);
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(recipe.GetReward(c.reaction), c.coins);
    }

    engine::LogCapture log;
    // None of the registered tiers has this reaction, so the reward falls back to 0 and an error
    // names the reaction.
    EXPECT_EQ(recipe.GetReward(CustomerReactionType::VerySad), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "No result tier for the reaction VerySad"));
}

TEST(RecipeModel, TryGetStageAnswersOnlyInsideTheList) {
    Recipe recipe;
    recipe.stages = {std::make_shared<FridgeRecipeStage>(), std::make_shared<BowlRecipeStage>()};
    const struct {
        int index;
        bool found;
        LevelStageType type;
    } cases[] = {{-1, false, LevelStageType::None},
                 {0, true, LevelStageType::Fridge},
                 {1, true, LevelStageType::Bowl},
                 {2, false, LevelStageType::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Starts as a real stage, so a null pointer after a failed lookup proves that TryGetStage
        // reset it. The indexes -1 and 2 lie just outside the two-stage list on either side.
        std::shared_ptr<IRecipeStage> stage = recipe.stages[0];
        EXPECT_EQ(recipe.TryGetStage(c.index, stage), c.found);
        if (c.found)
            EXPECT_EQ(stage->CurrentLevelStageType(), c.type);
        else
            EXPECT_EQ(stage, nullptr);
    }
    // A template hands out a new list over the same stage assets.
    auto stages = recipe.Stages();
    stages.clear();
    EXPECT_EQ(recipe.Stages().size(), 2u);
    EXPECT_EQ(recipe.Stages()[1].get(), recipe.stages[1].get());
}

// Builds an info with one desc per duration. The tests use the duration as a label that tells
// which desc was drawn, and an empty list gives an info that has nothing to draw.
PanControllerStrategyDescInfo DescInfo(int startNumber, std::vector<float> durations) {
    PanControllerStrategyDescInfo info;
    info.startNumber = startNumber;
    for (float d : durations) {
        PanControllerStrategy5TimerDesc desc;
        desc.generalDuration = d;
        info.descs.push_back(desc);
    }
    return info;
}

TEST(RecipeModel, TryGetDescChoosesTheLastInfoStartedAndDrawsOneDesc) {
    // The chosen info is the one with the highest start number not above the index. For index 5
    // the starts 10, 0 and 4 sort to 0, 4, 10, and 4 wins. When the index is below them all, as
    // with 0 against 3 and 7, the lowest start is used instead of failing.
    const struct {
        const char* name;
        std::vector<PanControllerStrategyDescInfo> infos;
        int index;
        int chosenStart;
    } cases[] = {
        {"the last start at or below the index", {DescInfo(10, {10}), DescInfo(0, {0}), DescInfo(4, {4})}, 5, 4},
        {"below every start takes the first", {DescInfo(3, {3}), DescInfo(7, {7})}, 0, 3},
        {"an exact start qualifies", {DescInfo(0, {0}), DescInfo(7, {7})}, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanControllerStrategyInfo strategy;
        strategy.descInfos = c.infos;
        PanControllerStrategy5TimerDesc desc;
        ASSERT_TRUE(strategy.TryGetDesc(c.index, desc));
        EXPECT_EQ(desc.generalDuration, static_cast<float>(c.chosenStart));
        // TryGetDesc sorts the strategy's own list in place, so callers must not rely on the
        // authored order of descInfos after a call.
        for (size_t i = 1; i < strategy.descInfos.size(); ++i)
            EXPECT_LE(strategy.descInfos[i - 1].startNumber, strategy.descInfos[i].startNumber);
    }
}

TEST(RecipeModel, TryGetDescDrawsOnceFromTheEnginesGenerator) {
    PanControllerStrategyInfo strategy;
    strategy.descInfos = {DescInfo(0, {1, 2, 3, 4, 5})};
    // Records the first draw and the one after it, then seeds again so that TryGetDesc sees the
    // same sequence. The desc at position i has duration i + 1, hence expected + 1 below.
    engine::Random::InitState(42);
    const int expected = engine::Random::Range(0, 5);
    const int next = engine::Random::Range(0, 100);
    engine::Random::InitState(42);
    PanControllerStrategy5TimerDesc desc;
    ASSERT_TRUE(strategy.TryGetDesc(0, desc));
    EXPECT_EQ(desc.generalDuration, static_cast<float>(expected + 1));
    // Matches only if TryGetDesc used exactly one draw. An extra draw, or none, would shift the
    // random sequence for whatever draws next.
    EXPECT_EQ(engine::Random::Range(0, 100), next);
}

TEST(RecipeModel, TryGetDescIsFalseWithNothingToDraw) {
    PanControllerStrategy5TimerDesc desc;
    // Marks the desc so that the check further down can show that a failed call leaves it
    // untouched.
    desc.generalDuration = -1;
    PanControllerStrategyInfo none;
    EXPECT_FALSE(none.TryGetDesc(0, desc));

    PanControllerStrategyInfo emptyChoice;
    // Index 6 selects the info that starts at 5, which has no descs. The call must fail there and
    // not fall back to the earlier info, which does have one.
    emptyChoice.descInfos = {DescInfo(0, {1}), DescInfo(5, {})};
    engine::Random::InitState(7);
    const int next = engine::Random::Range(0, 1000);
    engine::Random::InitState(7);
    EXPECT_FALSE(emptyChoice.TryGetDesc(6, desc));
    EXPECT_EQ(desc.generalDuration, -1);
    // The generator must still be at its first draw, since a failed call may not use up a random
    // number.
    EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

TEST(RecipeModel, TryGetDescSortKeepsEqualStartsInTheirOrder) {
    PanControllerStrategyInfo strategy;
    // Equal start numbers: the later one in authored order is the last qualifying info.
    for (int i = 0; i < 40; ++i) strategy.descInfos.push_back(DescInfo(i % 2 == 0 ? 8 : 2, {static_cast<float>(i)}));
    PanControllerStrategy5TimerDesc desc;
    ASSERT_TRUE(strategy.TryGetDesc(9, desc));
    EXPECT_EQ(desc.generalDuration, 38.0f);
    ASSERT_TRUE(strategy.TryGetDesc(3, desc));
    EXPECT_EQ(desc.generalDuration, 39.0f);
}

// The kind text decides which stage class is created, while enums such as resultType and the
// ingredient types are stored as numbers.
TEST(RecipeModel, TemplatesReadTheirStagesByKind) {
    Recipe recipe;
    recipe.FromJson(nlohmann::json::parse(R"({
        "recipeName": "recipe_greek_salad", "resultType": 3, "defaultCoinsReward": 320,
        "ingredientInfos": [{"type": 5, "isCorrect": true}],
        "ingredientCountInfos": [{"count": 1, "coinsReward": 0}, {"count": 3, "coinsReward": 20}],
        "stages": [
            {"kind": "FridgeRecipeStage", "misconductPenalty": 0.05},
            {"kind": "CuttingBoardRecipeStage", "maxIngredientsCount": 5,
             "ingredientsInfos": [{"ingredientType": 5, "count": 2}],
             "cuttingProgressInfos": [{"needCutCountFactor": 1.0, "coinsReward": 30, "penalty": 0.1}]},
            {"kind": "BowlRecipeStage"},
            {"kind": "SaladDecorationRecipeStage", "randomDecorationTypes": [2, 16], "randomDecorationCount": 1}
        ]})"));
    EXPECT_EQ(recipe.resultType, RecipeResultType::Salad);
    EXPECT_EQ(recipe.DefaultCoinsReward(), 320);
    // The template does not give this rate, so the default of 0.1 must survive the reading.
    EXPECT_EQ(recipe.CorrectIngredientMissPenalty(), 0.1f);
    ASSERT_EQ(recipe.stages.size(), 4u);
    EXPECT_EQ(recipe.stages[0]->MisconductPenalty(), 0.05f);
    // The list holds base-class pointers. The cast both proves which class was created for the
    // kind and gives access to the fields that only this class has.
    auto* board = dynamic_cast<CuttingBoardRecipeStage*>(recipe.stages[1].get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->MaxIngredientsCount(), 5);
    EXPECT_EQ(board->IngredientsInfos(), (std::vector<CuttingBoardRecipeStage::IngredientInfo>{{IT::Tomato, 2}}));
    EXPECT_EQ(recipe.stages[2]->CurrentLevelStageType(), LevelStageType::Bowl);
    auto* decoration = dynamic_cast<SaladDecorationRecipeStage*>(recipe.stages[3].get());
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->randomDecorationTypes,
              (std::vector<SaladDecorationType>{SaladDecorationType::Oil, SaladDecorationType::Salt}));
}

TEST(RecipeModel, StageNumbersOutOfTheirFieldsRangeKeepTheDefaults) {
    // Each number is pasted into the text unquoted, once as a single field and once as a list
    // element. That makes it valid JSON whose value does not fit an int.
    for (const auto& number : testing::kOutOfRangeInts) {
        SCOPED_TRACE(number.text);
        const std::string n = number.text;
        Recipe recipe;
        engine::LogCapture log;
        recipe.FromJson(nlohmann::json::parse(
            R"({"recipeName": "x", "stages": [{"kind": "DoughRecipeStage", "dropsCount": )" + n +
            R"(, "misconductPenalty": 0.5}, {"kind": "SaladDecorationRecipeStage", "randomDecorationTypes": [2, )" + n +
            R"(], "randomDecorationCount": 1}]})"));
        ASSERT_EQ(recipe.stages.size(), 2u);
        const auto* dough = dynamic_cast<DoughRecipeStage*>(recipe.stages[0].get());
        ASSERT_NE(dough, nullptr);
        // Only the refused field falls back to its default of 100. The penalty that follows it in
        // the same stage is still read.
        EXPECT_EQ(dough->dropsCount, 100);
        EXPECT_EQ(dough->misconductPenalty, 0.5f);
        const auto* decoration = dynamic_cast<SaladDecorationRecipeStage*>(recipe.stages[1].get());
        ASSERT_NE(decoration, nullptr);
        // One refused element discards the whole list, including the valid 2 before it, while the
        // count next to it is kept.
        EXPECT_TRUE(decoration->randomDecorationTypes.empty());
        EXPECT_EQ(decoration->randomDecorationCount, 1);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, testing::IntRefused("dropsCount", number.logged)));
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, testing::IntRefused("randomDecorationTypes", number.logged)));
        // One warning per refused field and nothing else, so the valid fields are read silently.
        EXPECT_EQ(log.Count(), 2);
    }
}

TEST(RecipeModel, AMalformedTemplateChangesNothing) {
    // In order: an unknown kind, a stage without a kind, text where a stage expects a number, and
    // text where the recipe itself expects one. Each is well-formed JSON, so the exception comes
    // from FromJson and not from the parser.
    const char* texts[] = {
        R"({"recipeName": "x", "stages": [{"kind": "NoSuchRecipeStage"}]})",
        R"({"recipeName": "x", "stages": [{"misconductPenalty": 0.1}]})",
        R"({"recipeName": "x", "stages": [{"kind": "DoughRecipeStage", "dropsCount": "many"}]})",
        R"({"recipeName": "x", "defaultCoinsReward": "lots"})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Recipe recipe;
        // The texts all carry a valid recipeName of x, so a reader that assigned fields as it went
        // would already have replaced this name before it threw. The old name and stage survive
        // only if the values are committed after the whole template has been read.
        recipe.recipeName = "recipe_kept";
        recipe.stages = {std::make_shared<BowlRecipeStage>()};
        EXPECT_ANY_THROW(recipe.FromJson(nlohmann::json::parse(text)));
        EXPECT_EQ(recipe.recipeName, "recipe_kept");
        ASSERT_EQ(recipe.stages.size(), 1u);
        EXPECT_EQ(recipe.stages[0]->CurrentLevelStageType(), LevelStageType::Bowl);
    }
}

TEST_F(RecipeModelTest, FridgeStageDataGivesAFlatStageOrNone) {
    auto stage = FridgeRecipeStageData::Create(
        R"({"misconductPenalty": 0.2, "currentLevelStageType": 26,
            "fridgeContainerDatas": [{"fridgeContainerData": {"ingredientType": 5, "size": {"x": 2, "y": 1}},
                                      "cellIndexByX": 1, "cellIndexByZ": 2}]})");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->MisconductPenalty(), 0.2f);
    EXPECT_EQ(stage->CurrentLevelStageType(), LevelStageType::Fridge);
    // The text does not mention the opening type, so this is the default.
    EXPECT_EQ(stage->fridgeOpeningType, FridgeOpeningType::ThreeRows);
    // Two fields with nearly the same name: fridgeContainersDatas stays empty, and the containers
    // from the text go into the flat fridgeContainerDatas.
    EXPECT_TRUE(stage->fridgeContainersDatas.empty());
    ASSERT_EQ(stage->fridgeContainerDatas.size(), 1u);
    EXPECT_EQ(stage->fridgeContainerDatas[0].fridgeContainerData,
              FridgeContainerKind(IT::Tomato, {2, 1}));
    EXPECT_EQ(stage->fridgeContainerDatas[0].cellIndexByZ, 2);

    engine::LogCapture log;
    // Unlike Recipe::FromJson, Create does not throw on bad input. Text that is cut off and an
    // enum given by name instead of number both return null, with one warning each.
    EXPECT_EQ(FridgeRecipeStageData::Create(R"({"misconductPenalty": )"), nullptr);
    EXPECT_EQ(FridgeRecipeStageData::Create(R"({"fridgeOpeningType": "ThreeRows"})"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace kitchen
