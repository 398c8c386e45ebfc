/*
 * Takes a started cutting stage through its scoring, the cleaning and hand-over to the bowl, and
 * the purchase of a bonus knife. Most tests feed strokes straight to the stage's cut handler
 * instead of moving a knife, so the counts are exact. With the default tiers the need is 12, and
 * an ingredient in a stroke adds one cut unless its growth raises that. Finishing the cut scores
 * it, while skipping it does not, and both lead to the cleaning. Results that take time, such as a
 * purchase's answer, are awaited by stepping the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/util/log.h"
#include "stations/ingredients/knife/special_knife_controller.h"
#include "tests/stations/ingredients/cutting/cutting_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using testing::CuttingStageTest;
using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

TEST_F(CuttingStageTest, SpawnedIngredientsSetTheNeedAndTheMinimumFromTheTiers) {
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->CurrentStageState().Value(), State::Cut);
    ASSERT_EQ(WholeIngredients().size(), 3u);
    // Three tomatoes of two cuts each, times the largest factor.
    EXPECT_FLOAT_EQ(stage->NeedCutCount(), 12.0f);
    // The smallest factor over the largest, 1 / 2, which is 6 of the 12 cuts.
    EXPECT_FLOAT_EQ(stage->MinRequiredCuttingProgress(), 0.5f);
    EXPECT_EQ(stage->CuttingBoard()->CurrentKnife()->CurrentKnifeBehaviorType(), Knife::KnifeBehaviorType::Cut);
    // The player is offered the board's current knife and nothing else.
    ASSERT_EQ(player->Interactables().size(), 1u);
    EXPECT_EQ(player->Interactables()[0], stage->CuttingBoard()->CurrentKnife());
}

// Strokes as lists of indices into the whole ingredients; each piece of a
// stroke stands for the ingredient whose identifier it carries.
struct StrokeCase {
    const char* name;
    // Each inner list is one stroke, and adds as many cuts as it names different ingredients.
    std::vector<std::vector<int>> strokes;
    float progress;
    int coins;
    // One less the penalty of the tier reached, so 0.3 leaves 0.7. Below every tier no penalty
    // applies and it stays 1, although no coins are paid.
    float result;
    // Expected for the lowest tier alone; a run that reaches no tier leaves no complaint.
    bool complaint;
};

class CuttingScoreTest : public CuttingStageTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(CuttingScoreTest, ProgressPicksTheTierAndItsPenalty) {
    const StrokeCase& c = GetParam();
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    const std::vector<Cuttable*> whole = WholeIngredients();
    ASSERT_EQ(whole.size(), 3u);
    for (const auto& stroke : c.strokes) {
        std::vector<Cuttable*> pieces;
        for (int i : stroke) pieces.push_back(whole[i]);
        stage->Knife_OnCutObjectEvent(pieces);
    }
    EXPECT_NEAR(stage->StageProgress().Value(), c.progress, 1e-5f);
    // A full bar has already finished by itself, as the fixture turns the automatic finish on. The
    // other cases are still cutting and have to be ended by hand.
    if (stage->CurrentStageState().Value() == State::Cut) stage->FinishCutState();
    EXPECT_EQ(stage->CurrentStageState().Value(), State::CleanBoard);
    EXPECT_EQ(level->CoinsReward(), c.coins);
    EXPECT_NEAR(level->LevelResult(), c.result, 1e-5f);
    const auto& complaints = stage->Rating()->NegativeRatingTypes();
    EXPECT_EQ(complaints.size(), c.complaint ? 1u : 0u);
    if (c.complaint) {
        EXPECT_EQ(complaints[0], LevelStageNegativeRatingType::Cutting);
    }
}

// With a need of 12, the factors 1, 1.5 and 2 put the tiers at 6, 9 and 12 cuts. SecondTier counts
// 2 + 2 + 2 + 2 + 3 = 11, past 9 but short of 12, so it pays 20. FirstTierComplains counts 2 + 2 +
// 2 + 1 = 7 and pays 10. BelowEveryTier stops at 2.
INSTANTIATE_TEST_SUITE_P(
    Tiers, CuttingScoreTest,
    ::testing::Values(
        // Two ingredients a stroke add 2; six such strokes fill the bar and finish by themselves.
        StrokeCase{"Full", {{0, 1}, {0, 1}, {1, 2}, {1, 2}, {0, 2}, {0, 2}}, 1.0f, 30, 1.0f, false},
        // Pieces of one ingredient count once however many a stroke made.
        StrokeCase{"ThreePiecesOneIngredient", {{0, 0, 0}}, 1.0f / 12.0f, 0, 1.0f, false},
        StrokeCase{"SecondTier", {{0, 1}, {0, 1}, {1, 2}, {1, 2}, {0, 1, 2}}, 11.0f / 12.0f, 20, 0.9f, false},
        StrokeCase{"FirstTierComplains", {{0, 1}, {0, 1}, {1, 2}, {2}}, 7.0f / 12.0f, 10, 0.7f, true},
        StrokeCase{"BelowEveryTier", {{0, 1}}, 2.0f / 12.0f, 0, 1.0f, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(CuttingStageTest, GrowthRaisesEachStrokeOfAnIngredient) {
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    Cuttable* tomato = WholeIngredients()[0];
    // The growth compounds and already applies to the first stroke: the strokes are worth 1.5,
    // 2.25 and 3.375, giving totals of 1.5, 3.75 and 7.125. That stays under the need of 12, so
    // the automatic finish doesn't cut the run short.
    tomato->SetProgressCutGrowCoefficient(1.5f);
    std::vector<float> counts;
    for (int i = 0; i < 3; ++i) {
        stage->Knife_OnCutObjectEvent({tomato});
        counts.push_back(stage->CutObjectsCounter());
    }
    EXPECT_NEAR(counts[0], 1.5f, 1e-5f);
    EXPECT_NEAR(counts[1], 1.5f + 2.25f, 1e-5f);
    EXPECT_NEAR(counts[2], 1.5f + 2.25f + 3.375f, 1e-4f);
}

TEST_F(CuttingStageTest, TiersOutOfOrderAreSortedAndTheMinimumFlagWaitsForIt) {
    // Has to be off here, or the full bar further down would end the cutting.
    GameSettings::Instance()->finishCuttingOnMaxProgress = false;
    CuttingBoardLevelStage* stage = StartedCutting(CutStage({{2.0f, 30, 0.0f}, {1.0f, 10, 0.3f}, {1.5f, 20, 0.1f}}));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->CuttingProgressInfos().size(), 3u);
    // The order matters because the lowest tier sets the minimum and the highest sets the need.
    EXPECT_FLOAT_EQ(stage->CuttingProgressInfos()[0].needCutCountFactor, 1.0f);
    EXPECT_FLOAT_EQ(stage->CuttingProgressInfos()[2].needCutCountFactor, 2.0f);
    const std::vector<Cuttable*> whole = WholeIngredients();
    // Two strokes of two ingredients make 4 cuts, under the minimum of 6. The third makes exactly
    // 6, so the flag is raised on reaching the minimum, not on passing it.
    for (int i = 0; i < 2; ++i) stage->Knife_OnCutObjectEvent({whole[0], whole[1]});
    EXPECT_FALSE(stage->IsMinCuttingProgressReached().Value());
    stage->Knife_OnCutObjectEvent({whole[0], whole[1]});
    EXPECT_TRUE(stage->IsMinCuttingProgressReached().Value());
    // Full progress without the automatic finish goes on cutting.
    for (int i = 0; i < 6; ++i) stage->Knife_OnCutObjectEvent({whole[0], whole[1]});
    // The strokes now add up to 18 against a need of 12, and the progress is held at 1 instead of
    // rising to 1.5.
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 1.0f);
    EXPECT_EQ(stage->CurrentStageState().Value(), State::Cut);
}

struct LadderCase {
    const char* name;
    std::vector<CuttingBoardRecipeStage::CuttingProgressInfo> tiers;
};

class BrokenLadderTest : public CuttingStageTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(BrokenLadderTest, WarnsAndKeepsTheProgressFinite) {
    // Capturing has to begin before the stage starts, since the warning is checked as soon as it
    // has.
    engine::LogCapture log;
    CuttingBoardLevelStage* stage = StartedCutting(CutStage(GetParam().tiers));
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(log.HasSubstring("CuttingBoardLevelStage:"));
    // The progress is a share of the need, so a need of 0 would make it infinite or not a number.
    EXPECT_GT(stage->NeedCutCount(), 0.0f);
    stage->Knife_OnCutObjectEvent({WholeIngredients()[0]});
    EXPECT_TRUE(std::isfinite(stage->StageProgress().Value()));
    stage->FinishCutState();
    EXPECT_EQ(stage->CurrentStageState().Value(), State::CleanBoard);
}

// The empty ladder has no largest factor to multiply by, and the zero factor would turn the six
// cuts of three tomatoes into a need of 0.
INSTANTIATE_TEST_SUITE_P(Ladders, BrokenLadderTest,
                         ::testing::Values(LadderCase{"NoTiers", {}}, LadderCase{"ZeroFactor", {{0.0f, 5, 0.0f}}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CuttingStageTest, SkippingToTheCleaningScoresNothingAndAFinishAfterwardsIsIgnored) {
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    int completes = 0;
    stage->OnCuttingComplete().AddListener([&completes] { ++completes; });
    const std::vector<Cuttable*> whole = WholeIngredients();
    // These 10 cuts lie past the second tier at 9, so a scored finish would have paid 20 coins.
    // They also stay below 12, so the automatic finish can't come before the skip.
    for (int i = 0; i < 5; ++i) stage->Knife_OnCutObjectEvent({whole[0], whole[1]});
    stage->StartClearStage();
    EXPECT_EQ(stage->CurrentStageState().Value(), State::CleanBoard);
    stage->FinishCutState();
    EXPECT_EQ(level->CoinsReward(), 0);
    // The completion event belongs to a scored finish; neither the skip nor the late finish raises
    // it.
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(stage->SpecialKnifeController()->IsInteractable());
}

// The game screen's next button while the board cuts ends the cut unscored
// and leaves the level on the board for its hand-over; pressed again while
// it cleans, it lets the level move on.
TEST_F(CuttingStageTest, TheNextButtonDuringTheCutStartsTheCleaningThenLetsTheLevelMoveOn) {
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    int completes = 0;
    stage->OnCuttingComplete().AddListener([&completes] { ++completes; });
    // True means that the stage used the press itself, so the level stays where it is.
    EXPECT_TRUE(stage->TakeNextButton());
    EXPECT_EQ(stage->CurrentStageState().Value(), State::CleanBoard);
    EXPECT_EQ(level->CurrentLevelStage().Value(), stage);
    EXPECT_EQ(level->CoinsReward(), 0);
    EXPECT_EQ(completes, 0);
    // False leaves the press to the caller, as the stage has nothing left to end.
    EXPECT_FALSE(stage->TakeNextButton());
}

TEST_F(CuttingStageTest, TheCleaningHandsThePiecesToTheBowlAndTheLevelMovesOn) {
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    // Finishing with no stroke made still leads to the cleaning.
    stage->FinishCutState();
    // The carry, the scrape that never comes and the fallback end the hand-over.
    LevelStage* bowl = Stage(level, 1);
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->StageType(), LevelStageType::Bowl);
    ASSERT_TRUE(StepUntil([this, bowl] { return level->CurrentLevelStage().Value() == bowl; }, 15.0f));
    // The board may be put away some time after the level has moved on, so this is a wait of its
    // own.
    ASSERT_TRUE(StepUntil([stage] { return !stage->CuttingBoard()->GetGameObject()->ActiveSelf(); }, 3.0f));
}

TEST_F(CuttingStageTest, ABoughtBonusKnifeRaisesTheNeedAndTakesOver) {
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    SpecialKnifeController* offer = stage->SpecialKnifeController();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->CurrentKnife(), nullptr) << "a bonus knife waits beside the board";
    EXPECT_TRUE(offer->CanPurchase());
    Knife* equipped = stage->CuttingBoard()->CurrentKnife();
    // One stroke gives 2 / 12, about 0.167. Once the need has grown to 15.6, the same two cuts are
    // worth 2 / 15.6, about 0.128: the cuts are kept and only their share shrinks.
    stage->Knife_OnCutObjectEvent({WholeIngredients()[0], WholeIngredients()[1]});
    const float before = stage->StageProgress().Value();
    bool answered = false;
    // The answer comes through a callback while the engine steps. The flag takes the success
    // value, so a refused purchase fails the wait below.
    offer->TryPurchase([&answered](bool success) { answered = success; });
    ASSERT_TRUE(StepUntil([&answered] { return answered; }, 10.0f));
    EXPECT_NEAR(stage->NeedCutCount(), 12.0f * 1.3f, 1e-4f);
    EXPECT_NEAR(stage->StageProgress().Value(), before / 1.3f, 1e-5f);
    // The need changes with the answer, but the knives may change places only some frames later.
    ASSERT_TRUE(StepUntil([&] { return stage->CuttingBoard()->CurrentKnife() == offer->CurrentKnife(); }, 3.0f));
    Knife* bonus = stage->CuttingBoard()->CurrentKnife();
    EXPECT_EQ(bonus->CurrentKnifeBehaviorType(), Knife::KnifeBehaviorType::Cut);
    EXPECT_EQ(bonus->CurrentRageIndex(), 0);
    EXPECT_FALSE(equipped->GetGameObject()->ActiveSelf());
    // The player's list has to follow the swap, or touches would still go to the knife that was
    // put away.
    EXPECT_EQ(player->Interactables()[0], bonus);
    // Bought once: no second offer.
    EXPECT_FALSE(offer->CanPurchase());
}

TEST_F(CuttingStageTest, AnAdThatClosesAfterTheCuttingEndedBuysNothing) {
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    SpecialKnifeController* offer = stage->SpecialKnifeController();
    Knife* equipped = stage->CuttingBoard()->CurrentKnife();
    bool closed = false;
    // The callback ignores its argument because this test waits for the ad to close, whatever the
    // outcome.
    offer->TryPurchase([&closed](bool) { closed = true; });
    // No frame is stepped between the request and this finish, so the answer is awaited with the
    // cutting already over.
    stage->FinishCutState();
    ASSERT_TRUE(StepUntil([&closed] { return closed; }, 10.0f));
    EXPECT_FALSE(offer->IsPurchased());
    // The need would be 15.6 had the purchase taken effect.
    EXPECT_FLOAT_EQ(stage->NeedCutCount(), 12.0f);
    EXPECT_EQ(stage->CuttingBoard()->CurrentKnife(), equipped);
}

// The cutting ends while the bought bonus knife is still on its way and the
// equipped one already put away: the equipped knife is the board's knife
// still, so it comes back and scrapes.
TEST_F(CuttingStageTest, TheCuttingEndingBeforeTheBonusKnifeTakesOverLeavesTheEquippedKnifeToScrape) {
    CuttingBoardLevelStage* stage = StartedCutting();
    ASSERT_NE(stage, nullptr);
    SpecialKnifeController* offer = stage->SpecialKnifeController();
    Knife* equipped = stage->CuttingBoard()->CurrentKnife();
    bool answered = false;
    offer->TryPurchase([&answered](bool success) { answered = success; });
    ASSERT_TRUE(StepUntil([&answered] { return answered; }, 10.0f));
    // Opens the gap this test is about: the equipped knife is hidden, yet it is still the one the
    // board holds.
    ASSERT_TRUE(StepUntil([equipped] { return !equipped->GetGameObject()->ActiveSelf(); }, 1.0f));
    ASSERT_EQ(stage->CuttingBoard()->CurrentKnife(), equipped) << "the bonus knife is still on its way";
    stage->FinishCutState();
    // Checked without stepping, so the knife has to be back by the time the finish returns.
    EXPECT_TRUE(equipped->GetGameObject()->ActiveSelf());
    const auto scraping = [equipped] { return equipped->CurrentKnifeBehaviorType() == Knife::KnifeBehaviorType::Clean; };
    ASSERT_TRUE(StepUntil(scraping, 10.0f));
    EXPECT_EQ(stage->CuttingBoard()->CurrentKnife(), equipped);
    // The knife's own flag isn't enough: an inactive parent would still keep it out of the scene.
    EXPECT_TRUE(equipped->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(testing::Near(equipped->GetTransform()->GetLocalPosition(),
                              stage->cleanBoardKnifeTransform->GetLocalPosition(), 1e-3f))
        << "at its pose for the scraping";
    EXPECT_EQ(player->Interactables().at(0), equipped);
    // The late bonus knife must not start cutting once the board is being cleaned.
    EXPECT_NE(offer->CurrentKnife()->CurrentKnifeBehaviorType(), Knife::KnifeBehaviorType::Cut);
}

}  // namespace
}  // namespace kitchen

namespace kitchen {
namespace {

// The parameter tells whether the tableware, and with it the bowl's container, is present.
class EmptyBoardTest : public testing::CuttingStageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EmptyBoardTest, AnEmptyBoardCleansAtOnceAndTheLevelMovesOnWithOrWithoutAVessel) {
    // Without the tableware the bowl stage has no container to take anything.
    if (!GetParam()) links.items.clear();
    auto cut = CutStage();
    // With nothing spawned there is nothing to cut, so the stage is already cleaning when it is
    // first looked at.
    cut->SetSpawnObjects(false);
    engine::LogCapture log;
    CuttingBoardLevelStage* stage = StartedCutting(cut);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(log.HasSubstring("nothing on the board needs a cut"));
    EXPECT_EQ(stage->CurrentStageState().Value(), State::CleanBoard);
    EXPECT_EQ(level->CoinsReward(), 0);
    LevelStage* bowl = Stage(level, 1);
    EXPECT_TRUE(StepUntil([this, bowl] { return level->CurrentLevelStage().Value() == bowl; }, 10.0f));
    // Read after the level has moved on, so the hand-over has had its chance to warn. Comparing
    // the two booleans checks both ways: the warning appears without a container and is absent
    // with one.
    EXPECT_EQ(log.HasSubstring("the next stage has no container"), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Vessel, EmptyBoardTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "WithBowl" : "WithoutBowl"; });

}  // namespace
}  // namespace kitchen
