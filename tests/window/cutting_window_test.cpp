#include <gtest/gtest.h>

#include <memory>

#include "content/kitchen_art.h"
#include "content/ui_art.h"
#include "core/boot/game_links.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/level.h"
#include "core/recipes/recipe_manager.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/cutting/ui_cutting_board_level_stage.h"
#include "tests/support/first_level_with_stage.h"
#include "tests/window/director_window.h"

namespace kitchen {
namespace {

using engine::Engine;
using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

// The game in a phone-shaped window, autoplayed into a cutting board.
class CuttingWindowTest : public testing::DirectorWindowTest {
protected:
    static CuttingBoardLevelStage* RunningBoard() { return RunningStage<CuttingBoardLevelStage>(); }
};

TEST_F(CuttingWindowTest, ThePlayerSeesTheKnifeChopTheIngredientsIntoPiecesAndTheBarFill) {
    // A level that opens at the cutting board, as a player reaching it would.
    PlayPickedLevel([] { return testing::FirstLevelOpeningWith(LevelStageType::CuttingBoardStage) >= 0; });
    ASSERT_TRUE(Engine::RunUntil(
        [] { return RunningBoard() && RunningBoard()->CurrentStageState().Value() == State::Cut; }, 3000));
    CuttingBoardLevelStage* stage = RunningBoard();
    ASSERT_TRUE(Engine::RunUntil([stage] { return stage->StageProgress().Value() > 0.3f; }, 1200))
        << "the driver's knife chops";
    Frame();
    stage = RunningBoard();
    ASSERT_NE(stage, nullptr);

    // A piece lies on the board in its ingredient's colour (drawn by the
    // level's batch of its kind).
    Cuttable* piece = nullptr;
    for (Cuttable* c : CuttablesController::Cuttables())
        if (c->IsPart() && c->MeshRenderer() && (!piece || c->Volume() > piece->Volume())) piece = c;
    ASSERT_NE(piece, nullptr) << "the knife made pieces";
    const Color own = piece->MeshRenderer()->GetSharedMaterial()->GetColor();
    const Color seen = At(AutoplayFinger::ScreenPointOfWorld(piece->Center()));
    EXPECT_TRUE(testing::Near(seen, own, 0.3f))
        << EnumToString(piece->IngredientType()) << " looks " << testing::Describe(seen) << ", made "
        << testing::Describe(own);

    // The cut bar fills from its left end: its fill colour shows on the
    // left of the bar's row and its darker back in the middle.
    auto* ui = engine::FindObjectOfType<UICuttingBoardLevelStage>();
    ASSERT_NE(ui, nullptr);
    engine::Image* fill = ui->progressBar->progressBar.Get();
    ASSERT_NE(fill, nullptr);
    const Vector2 middle = AutoplayFinger::ScreenPointOfUI(*engine::GetRectTransform(fill->GetGameObject()));
    int firstFill = -1;
    for (int x = 0; x < windowWidth && firstFill < 0; ++x)
        if (testing::Near(At(static_cast<float>(x), middle.y), content::ui_palette::kBarFill, 0.15f)) firstFill = x;
    ASSERT_GE(firstFill, 0) << "the bar's fill shows";
    EXPECT_LT(firstFill, middle.x);
    EXPECT_TRUE(testing::Near(At(middle), content::ui_palette::kBarBack, 0.15f)) << testing::Describe(At(middle));
}

}  // namespace
}  // namespace kitchen
