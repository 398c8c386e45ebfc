#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ingredient_templates.h"
#include "core/level/level.h"
#include "core/recipes/recipe.h"
#include "core/recipes/stages/frying_pan_recipe_stage.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "tests/support/remote_config_override.h"

namespace kitchen {
namespace {

// The hot dish is the fourth level of a new player's first day.
constexpr int kHotDishLevel = 3;

struct Flags {
    const char* strategy;
    bool pairs, multi, heat;
    // Toss events the pan plays when the driver answers every gesture in time.
    int tosses;
};

// What the test sees of the level while it plays.
struct Seen {
    int tosses = 0;
    size_t onPlate = 0;
    float roast = 0.0f;
    // Coins the level earned while the pan fried.
    int fryingCoins = 0;
    std::vector<engine::Ref<Grillable>> pieces;
    // The cut food as the pan starts: what left the board and what of it the pan holds.
    size_t offBoard = 0;
    size_t handedToPan = 0;
    // Cut pieces under the table's top as the pan starts.
    std::vector<std::string> fallen;
};

// Cut pieces whose pivot is clearly under the table's top, which is at height 0.
void CollectFallen(std::vector<std::string>& fallen) {
    for (Cuttable* cuttable : CuttablesController::Cuttables()) {
        const engine::Vector3 p = cuttable->GetTransform()->GetPosition();
        if (p.y < -0.5f)
            fallen.push_back("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                             std::to_string(p.z) + ")");
    }
}

class FryingPanAutoplayTest : public testing::EngineTest, public ::testing::WithParamInterface<Flags> {
protected:
    // The generated hot dish level, with the frying flags the case asks for
    // on its template, played through touches by the autoplayer.
    Seen seen;

    std::string PlayHotDish(const Flags& flags) {
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kHotDishLevel);
        auto* hotDish = engine::Assets::Load<Recipe>("recipes/HotDishRecipe");
        EXPECT_NE(hotDish, nullptr);
        for (const auto& stage : hotDish->StageAssets())
            if (auto* frying = dynamic_cast<FryingPanRecipeStage*>(stage.get())) {
                frying->useQuickTimeEventsPairs = flags.pairs;
                frying->useMultiReleaseInTimeEventPairs = flags.multi;
                frying->useNewQTE = flags.heat;
            }
        // The hot dish is the second day's first order, where the run would
        // look in on the hub first; the visit puts the level's start on
        // another phase of the physics' fixed steps, and the pieces scraped
        // off the board then fly otherwise. This run cooks straight away.
        testing::WithoutHubButton(ScratchDataDirectory() / "frying_pan_autoplay");
        testing::BootGame();
        // Three known pieces join what the stations before hand over as the
        // pan starts frying; what the plate holds is counted as its stage starts.
        const auto listener = Level::OnLevelStageStarted.Add([this](LevelStage* stage) {
            if (auto* frying = dynamic_cast<FryingPanLevelStage*>(stage)) {
                CollectFallen(seen.fallen);
                ITablewareContainer* board = frying->PrevStage() ? frying->PrevStage()->TablewareContainer() : nullptr;
                const size_t onBoard = board ? board->CookedObjects().size() : 0;
                seen.offBoard = CuttablesController::Cuttables().size() - onBoard;
                seen.handedToPan = frying->TablewareContainer()->CookedObjects().size();
                seen.fryingCoins = -frying->CachedLevel()->CoinsReward();
                PanController* controller = frying->PanController();
                controller->animationEventController->StringEvent().AddListener([this](std::string) { ++seen.tosses; });
                Pan* pan = controller->CurrentPan();
                std::vector<engine::Rigidbody*> bodies;
                for (int i = 0; i < 3; ++i) {
                    auto* piece = engine::Instantiate(
                        engine::Assets::Load<engine::GameObject>(content::IngredientTemplatePath(IngredientType::Tomato)));
                    piece->GetTransform()->SetPosition(pan->GetTransform()->GetPosition() +
                                                       engine::Vector3(0.3f * (i - 1), 0.5f, 0.0f));
                    piece->GetTransform()->SetLocalScale(engine::Vector3(0.5f));
                    bodies.push_back(piece->GetComponent<engine::Rigidbody>());
                    seen.pieces.emplace_back(piece->GetComponent<Grillable>());
                }
                pan->PutCookedObjectsInside(bodies);
            }
            if (stage->StageType() == LevelStageType::PlateStage) {
                seen.fryingCoins += stage->CachedLevel()->CoinsReward();
                seen.onPlate = stage->TablewareContainer()->CookedObjects().size();
                for (const auto& piece : seen.pieces)
                    if (piece) seen.roast = std::max(seen.roast, piece->CurrentGrillPower());
            }
        });
        const std::vector<std::string> lines = testing::AutoplayLevels(1);
        Level::OnLevelStageStarted.Remove(listener);
        return lines.empty() ? std::string() : lines.front();
    }
};

TEST_P(FryingPanAutoplayTest, TheFryingStagePlaysThroughTouchesAndHandsTheFoodToThePlate) {
    const std::string line = PlayHotDish(GetParam());
    EXPECT_NE(line.find("recipe Hot Dish"), std::string::npos) << line;
    EXPECT_NE(line.find("FryingPanStage, PlateStage"), std::string::npos) << "played by their drivers: " << line;
    // The food scraped off the board drops into the pan or beside it, never past it and off the table.
    EXPECT_TRUE(seen.fallen.empty()) << seen.handedToPan << " of " << seen.offBoard
                                     << " pieces off the board reached the pan; below the table: "
                                     << ::testing::PrintToString(seen.fallen);
    EXPECT_EQ(seen.tosses, GetParam().tosses) << "every gesture answered in time tosses the food";
    // A toss may throw a piece over the rim; the rest reach the plate.
    EXPECT_GE(seen.onPlate, 2u) << "the pan tipped the food onto the plate";
    EXPECT_GT(seen.roast, 0.1f) << "the food browned on the pan's grill";
    const bool heat = GetParam().heat && !GetParam().pairs;
    EXPECT_EQ(seen.fryingCoins, heat ? 10 : 0) << "only the heat held in the perfect zone earns a reward";
    EXPECT_NE(line.find("FryingPanStage ok"), std::string::npos) << "nothing missed, nothing burnt: " << line;
}

INSTANTIATE_TEST_SUITE_P(Strategies, FryingPanAutoplayTest,
                         ::testing::Values(Flags{"HoldToHeat", false, false, true, 1},
                                           Flags{"QuickTimeEvents", false, false, false, 4},
                                           Flags{"SwingingBars", true, false, true, 3},
                                           Flags{"MultiWindowBar", false, true, false, 4}),
                         [](const auto& info) { return std::string(info.param.strategy); });

}  // namespace
}  // namespace kitchen
