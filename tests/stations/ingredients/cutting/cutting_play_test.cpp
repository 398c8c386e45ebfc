#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/stage_drivers.h"
#include "content/ui_templates.h"
#include "core/game_screen/game_screen.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/find_objects.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/tweens/imtween.h"
#include "stations/ingredients/cutting/ui_cutting_board_level_stage.h"
#include "tests/stations/ingredients/cutting/cutting_fixture.h"

namespace kitchen {
namespace {

using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

// Owns the driver's routine, as the autoplayer's runner does.
class DriverHost : public engine::Component {};

// The cutting stage played end to end by its autoplayer driver, through
// touches on the game screen's joystick and buttons.
class CuttingPlayTest : public testing::CuttingStageTest {
protected:
    void SetUp() override {
        CuttingStageTest::SetUp();
        RegisterAllStageDrivers();
        engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kGuiRootPath));
        GUIManager::ShowScreen(CustomUI::ScreenType::GameScreen, nullptr, nullptr);
        engine::Engine::Step();
        screen = engine::FindObjectOfType<GameScreen>();
        ASSERT_NE(screen, nullptr);
        screen->FollowLevel(currentLevel);
    }

    // Plays the level's cutting stage with the driver until the level moves
    // on to the bowl; notes the highest rage tier on the way.
    bool PlayToTheBowl(float seconds = 90.0f) {
        CuttingBoardLevelStage* stage = CuttingStage();
        if (!stage) return false;
        currentLevel.SetValue(level);
        if (!StepUntil([stage] { return stage->CurrentState().Value() == LevelBehaviourState::Started; })) return false;
        auto driver = StageDrivers::Make(LevelStageType::CuttingBoardStage);
        if (!driver) return false;
        auto* host = engine::GameObject::Create("Autoplayer")->AddComponent<DriverHost>();
        host->StartCoroutine(driver->Play(*stage, finger));
        LevelStage* bowl = Stage(level, 1);
        return StepUntil(
            [&] {
                if (Knife* knife = stage->CuttingBoard() ? stage->CuttingBoard()->CurrentKnife() : nullptr)
                    highestTier = std::max(highestTier, knife->CurrentRageIndex());
                Knife* k = stage->CuttingBoard() ? stage->CuttingBoard()->CurrentKnife() : nullptr;
                if (k && k->CurrentKnifeBehaviorType() == Knife::KnifeBehaviorType::Clean && !heldWhenScrapingBegan)
                    heldWhenScrapingBegan = stage->CuttingBoard()->CookedObjects().size();
                return level->CurrentLevelStage().Value() == bowl;
            },
            seconds);
    }

    engine::ReactiveProperty<Level*> currentLevel{nullptr};
    GameScreen* screen = nullptr;
    AutoplayFinger finger;
    int highestTier = -1;
    size_t heldWhenScrapingBegan = 0;
};

class CuttingPlayByFinishTest : public CuttingPlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CuttingPlayByFinishTest, TheDriverChopsTheSpawnedIngredientsScrapesTheBoardAndTheLevelMovesOn) {
    // Without the automatic finish the driver presses the overlay's next button.
    GameSettings::Instance()->finishCuttingOnMaxProgress = GetParam();
    PlayCutting(CutStage());
    CuttingBoardLevelStage* stage = CuttingStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(PlayToTheBowl());
    // Real pieces, cut by the mesh layer.
    int pieces = 0;
    for (Cuttable* c : CuttablesController::Cuttables()) pieces += c->IsPart() ? 1 : 0;
    EXPECT_GE(pieces, 6);
    EXPECT_EQ(stage->CurrentStageState().Value(), State::CleanBoard);
    EXPECT_EQ(level->CoinsReward(), 30) << "the full bar pays the top tier";
    EXPECT_TRUE(stage->Rating()->NegativeRatingTypes().empty());
    EXPECT_GE(highestTier, 1) << "the rage climbed with the strokes";
    // The scraping swept the pieces off the board.
    ASSERT_GT(heldWhenScrapingBegan, 0u);
    EXPECT_LT(stage->CuttingBoard()->CookedObjects().size() * 2, heldWhenScrapingBegan);
}

INSTANTIATE_TEST_SUITE_P(Finish, CuttingPlayByFinishTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AtFullProgress" : "ByTheNextButton"; });

}  // namespace
}  // namespace kitchen

namespace kitchen {
namespace {

// The overlay of a started cutting stage, fed strokes by hand.
class CuttingOverlayTest : public CuttingPlayTest {
protected:
    UICuttingBoardLevelStage* StartedOverlay() {
        PlayCutting(CutStage());
        currentLevel.SetValue(level);
        CuttingBoardLevelStage* stage = CuttingStage();
        if (!stage || !StepUntil([stage] { return stage->CurrentState().Value() == LevelBehaviourState::Started; }))
            return nullptr;
        return engine::FindObjectOfType<UICuttingBoardLevelStage>();
    }
    void Strokes(int count) {
        const std::vector<Cuttable*> whole = WholeIngredients();
        for (int i = 0; i < count; ++i) CuttingStage()->Knife_OnCutObjectEvent({whole[0], whole[1]});
    }
    // The bar's hiding is under way (it rests at its end from the start).
    static bool Hiding(UICuttingBoardLevelStage* ui) {
        return ui->hideProgressBar->CurrentState() == MTweens::MTweenState::PlayedForward;
    }
};

TEST_F(CuttingOverlayTest, MarkersStandAtTheTiersAndTheNextButtonComesWithTheMinimum) {
    GameSettings::Instance()->finishCuttingOnMaxProgress = false;
    UICuttingBoardLevelStage* ui = StartedOverlay();
    ASSERT_NE(ui, nullptr);
    std::vector<float> markers;
    for (ProgressBarStage* marker : ui->progressBar->Stages()) markers.push_back(marker->PositionFactor());
    EXPECT_EQ(markers, (std::vector<float>{0.5f, 0.75f, 1.0f}));
    UIAnimatedButtonWrapper* next = ui->nextStageButton.Get();
    EXPECT_FALSE(next->Button()->interactable);
    Strokes(2);
    engine::Engine::Step(30);
    EXPECT_FALSE(next->Button()->interactable) << "below the minimum";
    Strokes(1);
    engine::Engine::Step(30);
    EXPECT_TRUE(next->Button()->interactable) << "from the minimum on";
    // Pressed, it ends the cutting and the bar goes at once.
    next->OnClick().Invoke();
    EXPECT_EQ(CuttingStage()->CurrentStageState().Value(), State::CleanBoard);
    engine::Engine::Step(2);
    EXPECT_TRUE(Hiding(ui));
    EXPECT_EQ(level->CoinsReward(), 10) << "the first tier";
}

TEST_F(CuttingOverlayTest, AFullBarFinishingByItselfHidesTheBarHalfASecondLater) {
    UICuttingBoardLevelStage* ui = StartedOverlay();
    ASSERT_NE(ui, nullptr);
    Strokes(6);
    ASSERT_EQ(CuttingStage()->CurrentStageState().Value(), State::CleanBoard);
    engine::Engine::Step(15);
    EXPECT_FALSE(Hiding(ui));
    engine::Engine::Step(20);
    EXPECT_TRUE(Hiding(ui));
}

}  // namespace
}  // namespace kitchen
