/*
 * Builds a level of two stages, cutting and then bowl, and steps the engine until the board is
 * ready for strokes. SetUp prepares the camera and the shared settings; a test may then change a
 * setting or a recipe stage before it starts the level. The helpers that look up the cutting stage
 * rely on the level having been made first.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/level/level.h"
#include "core/recipes/recipe_new.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "core/settings/game_settings.h"
#include "core/tableware/plate.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/knife/kinds/special_knife_settings.h"
#include "tests/stations/serving/vessels/vessel_fixture.h"

namespace kitchen::testing {

// The authored cutting stage followed by the authored bowl stage, on the
// diner's tables, with a camera looking at the row.
class CuttingStageTest : public StationLevelTest {
protected:
    using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;
    using Tier = CuttingBoardRecipeStage::CuttingProgressInfo;

    void SetUp() override {
        StationLevelTest::SetUp();
        EquipTableware();
        auto* view = camera->GetGameObject()->AddComponent<engine::Camera>();
        view->isMainCamera = true;
        camera->currentCamera = view;
        camera->rootCameraTransform = camera->GetTransform();
        // The settings instance is shared, so writing the value for each test keeps one that
        // turned it off from affecting the next.
        GameSettings::Instance()->finishCuttingOnMaxProgress = true;
        // The bonus knife is offered from the first level on.
        SpecialKnifeSettings::Instance()->requiredLevelNumber = 1;
    }

    // Three tomatoes spawned by the board, tiers 1, 1.5 and 2 paying 10, 20
    // and 30 coins with penalties 0.3, 0.1 and 0.
    static std::shared_ptr<CuttingBoardRecipeStage> CutStage(std::vector<Tier> tiers = {{1.0f, 10, 0.3f},
                                                                                          {1.5f, 20, 0.1f},
                                                                                          {2.0f, 30, 0.0f}}) {
        auto cut = std::make_shared<CuttingBoardRecipeStage>();
        cut->SetSpawnObjects(true);
        cut->ingredientsInfos = {{IngredientType::Tomato, 3}};
        // The tiers are passed on as given, neither sorted nor checked, so that tests can hand the
        // stage a shuffled, empty or zero ladder.
        cut->cuttingProgressInfos = std::move(tiers);
        return cut;
    }

    Level* PlayCutting(std::shared_ptr<CuttingBoardRecipeStage> cut) {
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages = {cut, std::make_shared<KindRecipeStage>(LevelStageType::Bowl)};
        recipe->unlockIngredient = IngredientType::Cheese;
        level = MakeLevel();
        level->InitializeLevel(recipe, camera, player);
        level->StartLevel();
        return level;
    }

    // Needs a level from PlayCutting; gives null if its first stage is of another type.
    CuttingBoardLevelStage* CuttingStage() const {
        LevelStage* stage = Stage(level, 0);
        return dynamic_cast<CuttingBoardLevelStage*>(stage);
    }

    // Steps until the condition holds, at most the seconds given; true when it did.
    static bool StepUntil(const std::function<bool()>& condition, float seconds = 20.0f) {
        // A second counts as 60 steps, so the default of 20 seconds allows 1200.
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            // Testing before stepping means a condition that already holds costs no frame.
            if (condition()) return true;
            engine::Engine::Step();
        }
        // The last step may have fulfilled the condition, so it is tested once more.
        return condition();
    }

    // The stage chopping, its knife in hand.
    CuttingBoardLevelStage* StartedCutting(std::shared_ptr<CuttingBoardRecipeStage> cut = CutStage()) {
        PlayCutting(std::move(cut));
        CuttingBoardLevelStage* stage = CuttingStage();
        if (!stage) return nullptr;
        StepUntil([stage] { return stage->CurrentState().Value() == LevelBehaviourState::Started; });
        return stage;
    }

    // A snapshot in the controller's order, leaving out cut pieces. Tests that refer to
    // ingredients by index take it once and reuse it.
    static std::vector<Cuttable*> WholeIngredients() {
        std::vector<Cuttable*> whole;
        for (Cuttable* c : CuttablesController::Cuttables())
            if (!c->IsPart()) whole.push_back(c);
        return whole;
    }

    // Null until PlayCutting sets it.
    Level* level = nullptr;
};

}  // namespace kitchen::testing
