/*
 * Plays the game to its first running fridge stage and compares window pixels with the colours the
 * scene's objects and the UI palette say they should have. The fixture prepares the game and finds
 * the running stage and a sample ingredient; the test then alternates between letting frames pass
 * and reading pixels. Order matters: the ingredient is looked up and sampled early, while it still
 * lies in its compartment, and the bar only after enough mass has been sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/scenes.h"
#include "content/stage_drivers.h"
#include "content/ui_art.h"
#include "core/boot/game_links.h"
#include "core/config/plovix_game_config.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/level.h"
#include "core/recipes/recipe_manager.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sdk/plovix.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"
#include "stations/ingredients/fridge/ui_fridge_level_stage.h"
#include "tests/support/first_level_with_stage.h"
#include "tests/window/director_window.h"

namespace kitchen {
namespace {

using engine::Engine;

// The game in a phone-shaped window, autoplayed into its first fridge.
class FridgeWindowTest : public testing::DirectorWindowTest {
protected:
    void SetUp() override {
        DirectorWindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before touching the game.
        if (IsSkipped()) return;
        SpecialFridgeSettings::Instance()->isFridgeAvailable = false;
    }

    static FridgeLevelStage* RunningFridge() { return RunningStage<FridgeLevelStage>(); }
    // The first authored ingredient still lying in a compartment of the shown page.
    static Cuttable* IngredientInTheFridge(FridgeLevelStage& stage) {
        // Only the first created cell is searched. The result is null both when no cell exists yet
        // and when none of its ingredients has data marked available, so callers must check it.
        const auto cells = stage.GetFridgeNew()->CreatedCells();
        if (cells.empty()) return nullptr;
        for (BaseFridgeContainer* container : cells[0]->AllContainers())
            for (const auto& ingredient : container->Ingredients())
                if (const auto* data = container->GetCuttableData(ingredient.Get()); data && data->isAvailable)
                    return ingredient.Get();
        return nullptr;
    }
};

TEST_F(FridgeWindowTest, ThePlayerSeesTheOpenFridgeItsIngredientsTheRibbonAndTheBarFilling) {
    // Go to a level that opens at the fridge, as a player reaching it would.
    PlayPickedLevel([] { return testing::FirstLevelOpeningWith(LevelStageType::Fridge) >= 0; });
    ASSERT_TRUE(Engine::RunUntil([] { return RunningFridge() != nullptr; }, 3000));
    FridgeLevelStage* stage = RunningFridge();
    Frame(45);
    // The stage may have finished during those 45 frames, so it is looked up again instead of
    // trusting the earlier pointer.
    stage = RunningFridge();
    ASSERT_NE(stage, nullptr) << "the fridge is still being played";

    // An ingredient in its compartment shows in its own colour.
    Cuttable* ingredient = IngredientInTheFridge(*stage);
    ASSERT_NE(ingredient, nullptr);
    // This is the material's own colour, before the scene is drawn, so the comparison below passes
    // its own tolerance of 0.3.
    const Color own = ingredient->MeshRenderer()->GetSharedMaterial()->GetColor();
    const Vector2 at = AutoplayFinger::ScreenPointOfWorld(ingredient->Center());
    const Color seen = At(at);
    EXPECT_TRUE(testing::Near(seen, own, 0.3f)) << EnumToString(ingredient->IngredientType()) << " looks "
                                                << testing::Describe(seen) << ", made " << testing::Describe(own);

    // The ribbon's panel and its bar, filling as ingredients are sent.
    auto* ui = engine::FindObjectOfType<UIFridgeLevelStage>();
    ASSERT_NE(ui, nullptr);
    RibbonRecipe* ribbon = ui->ribbonRecipe.Get();
    ASSERT_NE(ribbon, nullptr);
    auto* panel = ribbon->GetGameObject()->GetComponent<engine::RectTransform>();
    // Samples a fifth of the panel's width to the left and 18 pixels down from the panel's point,
    // away from its middle.
    const Vector2 corner = AutoplayFinger::ScreenPointOfUI(*panel) + Vector2(-panel->GetWidth() * 0.2f, -18.0f);
    EXPECT_TRUE(testing::Near(At(corner), content::ui_palette::kPanel)) << testing::Describe(At(corner));
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            // The stage is fetched on every check, and a finished one ends the wait instead of
            // being dereferenced.
            FridgeLevelStage* f = RunningFridge();
            return !f || f->SpawnController()->MassFactor().Value() >= 0.4f;
        },
        2000));
    Frame(30);
    StagedProgressBar* bar = ribbon->massProgressBar.Get();
    engine::Image* fill = bar->ProgressBarImage();
    auto* barRect = fill->GetGameObject()->GetComponent<engine::RectTransform>();
    // Measured from the middle, 0.17 of the width to the left is 0.5 - 0.17 = 0.33 of the way
    // along the bar, which a fill of 0.4 has already passed.
    const Vector2 left = AutoplayFinger::ScreenPointOfUI(*barRect) - Vector2(barRect->GetWidth() * 0.17f, 0.0f);
    EXPECT_TRUE(testing::Near(At(left), content::ui_palette::kBarFill)) << testing::Describe(At(left));
    EXPECT_FALSE(bar->Stages().empty()) << "the coin tiers stand on the bar";
}

}  // namespace
}  // namespace kitchen
