/*
 * Exercises the ratings that cooking stages collect and the controller that gathers them for a
 * level. A rating holds its complaints in lists that the tests fill through mutable references,
 * and it counts as correct once those lists are empty. The controller shares ownership of the
 * ratings added to it, keeps a list of used ingredients, and picks one main complaint by comparing
 * authored weights with what the stages hold. The order in which ratings are added matters,
 * because it decides which stage is named when several hold the same complaint.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level/food_decoration_level_stage_rating.h"
#include "core/level/fridge_level_stage_rating.h"
#include "core/level/level_stage_rating_controller.h"

namespace kitchen {
namespace {

using N = LevelStageNegativeRatingType;
using I = IngredientType;

TEST(StageRatingsTest, SetCorrectEmptiesTheComplaintsAndKeepsAPremiumDecoration) {
    LevelStageRating blender(LevelStageType::BlenderStage);
    blender.NegativeRatingTypes().push_back(N::BlenderQte);
    EXPECT_FALSE(blender.IsCorrect());
    blender.SetCorrect();
    EXPECT_TRUE(blender.IsCorrect());

    // An unsuitable ingredient makes the stage incorrect even though no complaint type was pushed,
    // so correctness depends on both lists.
    LevelStageRating salad(LevelStageType::CuttingBoardStage);
    salad.UnsuitableIngredients().push_back(I::Banana);
    EXPECT_FALSE(salad.IsCorrect());

    // Four lists are filled here, three of them beyond the plain complaint types, so a SetCorrect
    // that emptied just the types would leave the fridge lists behind.
    FridgeLevelStageRating fridge(LevelStageType::Fridge);
    fridge.NegativeRatingTypes().push_back(N::MissedIngredients);
    fridge.MissedIngredients().push_back(I::Tomato);
    fridge.IncorrectIngredients().push_back(I::Onion);
    fridge.IncompatiblePairs().emplace_back(I::Fish, I::Choco);
    fridge.SetCorrect();
    EXPECT_TRUE(fridge.IsCorrect());
    EXPECT_TRUE(fridge.MissedIngredients().empty());
    EXPECT_TRUE(fridge.IncorrectIngredients().empty());
    EXPECT_TRUE(fridge.IncompatiblePairs().empty());

    FoodDecorationLevelStageRating decoration(LevelStageType::SaladDecoration);
    decoration.NegativeRatingTypes().push_back(N::IncompatibleFoodDecoration);
    decoration.IncompatiblePairs().emplace_back(I::Fish, I::Choco);
    // A premium decoration is a record of what was used, not a complaint, so it has to outlive
    // SetCorrect while the incompatible pair beside it goes.
    decoration.UsedPremiumDecorations().push_back(I::Strawberry);
    decoration.SetCorrect();
    EXPECT_TRUE(decoration.IsCorrect());
    EXPECT_TRUE(decoration.IncompatiblePairs().empty());
    EXPECT_TRUE(decoration.IsPremiumUsed());
}

// The second list repeats Onion and Tomato and brings one new entry, Cheese, which goes to the
// end. The vectors are compared element by element, so a sorted or reordered result fails too.
TEST(StageRatingsTest, UsedIngredientsAreKeptOnceInOrderOfFirstUseAndClearEmptiesBothLists) {
    LevelStageRatingController controller;
    const std::vector<I> first = {I::Tomato, I::Onion};
    const std::vector<I> second = {I::Onion, I::Cheese, I::Tomato};
    controller.AddUsedIngredients(first);
    controller.AddUsedIngredients(second);
    EXPECT_EQ(controller.UsedIngredients(), (std::vector<I>{I::Tomato, I::Onion, I::Cheese}));

    // A null rating is dropped on entry, which is why the size below is 1 after two calls.
    controller.AddRating(nullptr);
    controller.AddRating(std::make_shared<LevelStageRating>(LevelStageType::Fridge));
    EXPECT_EQ(controller.LevelStageRatings().size(), 1u);
    controller.Clear();
    EXPECT_TRUE(controller.LevelStageRatings().empty());
    EXPECT_TRUE(controller.UsedIngredients().empty());
}

// Three stages in row order: a fridge, a frying pan and a cutting board.
struct ComplaintCase {
    std::string name;
    // Listed in authored order, which settles ties between equal weights.
    std::vector<LevelStageRatingController::NegativeRatingInfo> weights;
    std::vector<N> fridge, pan, board;
    bool boardHasUnsuitableIngredient;
    bool found;
    // Expected complaint; None when nothing is found.
    N type;
    int stage;  // index of the rating given, -1 for none
};

// Each row gives the weights, the complaints of the three stages and the expected answer. In the
// first row MissedIngredients and FryingQte both weigh 3, so the earlier entry wins and stage 0 is
// named; Cutting, listed first, loses with its weight of 1. In the fourth row OvenQte is heaviest
// but no stage holds it, so the choice falls to Cutting on stage 2.
TEST(StageRatingsTest, TheMainComplaintIsTheHeaviestFoundInStageOrder) {
    const std::vector<ComplaintCase> cases = {
        {"equal weights keep the list order",
         {{N::Cutting, 1}, {N::MissedIngredients, 3}, {N::FryingQte, 3}},
         {N::MissedIngredients},
         {N::FryingQte},
         {N::Cutting},
         false,
         true,
         N::MissedIngredients,
         0},
        {"a heavier later entry wins over list order",
         {{N::MissedIngredients, 1}, {N::FryingQte, 2}},
         {N::MissedIngredients},
         {N::FryingQte},
         {},
         false,
         true,
         N::FryingQte,
         1},
        {"the first stage in row order holding the complaint is named",
         {{N::Cutting, 1}},
         {},
         {N::Cutting},
         {N::Cutting},
         false,
         true,
         N::Cutting,
         1},
        {"a complaint without a weight is never named",
         {{N::OvenQte, 5}, {N::Cutting, 1}},
         {N::MissedIngredients},
         {N::FryingQte},
         {N::Cutting},
         false,
         true,
         N::Cutting,
         2},
        {"only unweighted complaints give nothing",
         {{N::OvenQte, 5}},
         {N::MissedIngredients},
         {},
         {},
         false,
         false,
         N::None,
         -1},
        {"unsuitable ingredients alone do not count",
         {{N::UnsuitableSaladIngredient, 1}},
         {},
         {},
         {},
         true,
         false,
         N::None,
         -1},
        {"no weights at all give nothing", {}, {N::MissedIngredients}, {N::FryingQte}, {}, false, false, N::None, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelStageRatingController controller;
        controller.negativeRatingInfos = c.weights;
        // The positions here are what ComplaintCase::stage refers to, so the order must match the
        // fridge, pan and board columns.
        std::vector<std::shared_ptr<LevelStageRating>> stages = {
            std::make_shared<FridgeLevelStageRating>(LevelStageType::Fridge),
            std::make_shared<LevelStageRating>(LevelStageType::FryingPanStage),
            std::make_shared<LevelStageRating>(LevelStageType::CuttingBoardStage)};
        stages[0]->NegativeRatingTypes() = c.fridge;
        stages[1]->NegativeRatingTypes() = c.pan;
        stages[2]->NegativeRatingTypes() = c.board;
        if (c.boardHasUnsuitableIngredient) stages[2]->UnsuitableIngredients().push_back(I::Banana);
        for (const auto& stage : stages) controller.AddRating(stage);

        // Both outputs start with values that would be wrong for a search that finds nothing, so
        // the rows expecting None and null prove that a failed search overwrites them.
        N type = N::IncompatiblePairs;
        LevelStageRating* rating = stages[0].get();
        EXPECT_EQ(controller.TryGetNegativeInfo(type, rating), c.found);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(rating, c.stage < 0 ? nullptr : stages[c.stage].get());
        // The authored order of the weights is left as it was.
        EXPECT_EQ(controller.negativeRatingInfos.size(), c.weights.size());
        // Guards the access to entry 0 in the row without weights. In the first two rows the
        // lightest entry comes first, so sorting the member itself from heaviest to lightest would
        // be noticed here.
        if (!c.weights.empty()) {
            EXPECT_EQ(controller.negativeRatingInfos[0].ratingType, c.weights[0].ratingType);
        }
    }
}

// The pan is wrong through a complaint type and the board through an ingredient. The test keeps
// its own shared pointers, so it sees the change on the very objects the controller holds.
TEST(StageRatingsTest, SetCorrectReachesEveryCollectedRating) {
    LevelStageRatingController controller;
    auto pan = std::make_shared<LevelStageRating>(LevelStageType::FryingPanStage);
    auto board = std::make_shared<LevelStageRating>(LevelStageType::CuttingBoardStage);
    pan->NegativeRatingTypes().push_back(N::FryingQte);
    board->UnsuitableIngredients().push_back(I::Banana);
    controller.AddRating(pan);
    controller.AddRating(board);
    controller.SetCorrect();
    EXPECT_TRUE(pan->IsCorrect());
    EXPECT_TRUE(board->IsCorrect());
}

// The asset stores complaint types as enum numbers, here 9 for MissedIngredients and 2 for
// Cutting, so renumbering the enum would change the meaning of authored data. The second entry has
// no weight and gets 1.
TEST(StageRatingsTest, TheWeightsAreReadFromTheAuthoredAsset) {
    LevelStageRatingController controller;
    controller.FromJson(nlohmann::json::parse(R"({"negativeRatingInfos": [
        {"ratingType": 9, "weight": 3}, {"ratingType": 2}]})"));
    ASSERT_EQ(controller.negativeRatingInfos.size(), 2u);
    EXPECT_EQ(controller.negativeRatingInfos[0].ratingType, N::MissedIngredients);
    EXPECT_FLOAT_EQ(controller.negativeRatingInfos[0].weight, 3.0f);
    EXPECT_EQ(controller.negativeRatingInfos[1].ratingType, N::Cutting);
    EXPECT_FLOAT_EQ(controller.negativeRatingInfos[1].weight, 1.0f);
}

}  // namespace
}  // namespace kitchen
