#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/stages/drink_decoration_recipe_stage.h"
#include "economy/statistics/statistics_manager.h"
#include "stations/serving/decorations/drink_decoration_level_stage.h"
#include "stations/serving/decorations/food_decoration_with_object.h"
#include "stations/serving/drink/drink_level_stage.h"
#include "stations/serving/vessels/clean_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

// The popcorn combo, the third level of a new player's seventh day, starts
// with a drink from the machine and a clean stage after it; the smoothie,
// the eighth level, ends with its glass and the glass's umbrella.
constexpr int kPopcornLevel = 24;
constexpr int kSmoothieLevel = 7;

using DrinkAutoplayTest = testing::EngineTest;

TEST_F(DrinkAutoplayTest, EveryTapPoursIntoTheGlassUntilItIsFullAndTheCleanStageGetsIt) {
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kPopcornLevel);
    testing::BootGame();
    size_t liquids = 0;
    bool full = false, parked = false;
    engine::Ref<DrinkMachineGlass> glass;
    const auto listener = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
        if (auto* drink = dynamic_cast<DrinkLevelStage*>(stage)) {
            glass = drink->Glass();
            liquids = glass ? glass->Fillings().size() : 0;
            LiquidController* liquid = glass ? glass->LiquidController() : nullptr;
            full = liquid && liquid->FillAmount() >= liquid->CylinderHeight() - 1e-4f;
        }
        if (auto* clean = dynamic_cast<CleanLevelStage*>(stage))
            parked = glass && clean->PrevTablewareContainerTransform() &&
                     testing::Near(glass->GetTransform()->GetPosition(),
                                   clean->PrevTablewareContainerTransform()->GetPosition(), 1e-3f);
    });
    const std::vector<std::string> lines = testing::AutoplayLevels(1);
    Level::OnLevelStageFinished.Remove(listener);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_NE(line.find("stages Drink, Clean"), std::string::npos) << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_EQ(liquids, 3u) << "every tap poured";
    EXPECT_TRUE(full);
    EXPECT_TRUE(parked) << "the glass waits at the clean stage";
}

// The umbrella the driver taps flies onto the glass the stage before left:
// the smoothie's glass, and the machine's glass of a drink recipe that ends
// at its umbrella (the popcorn combo's template cut to its drink, through
// the generator as any level). A plate left empty (kinds without a
// template) is left through the game screen's next button: in the player's
// first decoration the overlay shows none for a drink.
TEST_F(DrinkAutoplayTest, AnUmbrellaIsTappedOntoTheGlassAfterTheGlassStageOrTheMachine) {
    struct Case {
        int levelNumber;
        bool machineOnly;
        std::vector<DrinkDecorationType> umbrellas;
        const char* stages;
        int offered;
    };
    for (const Case& c :
         {Case{kSmoothieLevel, false, {}, "BlenderStage, Glass, DrinkDecoration |", 2},
          Case{kPopcornLevel, true, {DrinkDecorationType::Umbrella2, DrinkDecorationType::Umbrella3},
               "stages Drink, DrinkDecoration |", 2},
          Case{kPopcornLevel, true, {DrinkDecorationType::None}, "stages Drink, DrinkDecoration |", 0}}) {
        SCOPED_TRACE(std::string(c.stages) + " of " + std::to_string(c.umbrellas.size()) + " kinds");
        engine::Engine::Reset();
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(c.levelNumber);
        testing::BootGame();
        if (c.machineOnly) {
            const RecipeBook::RecipeInfo* info = RecipeBook::Instance()->FindRecipeInfo(RecipeResultType::Popcorn);
            Recipe* combo = info ? info->Template() : nullptr;
            ASSERT_TRUE(combo && !combo->stages.empty());
            auto umbrellas = std::make_shared<DrinkDecorationRecipeStage>();
            umbrellas->decorationTypes = c.umbrellas;
            combo->stages = {combo->stages.front(), umbrellas};
        }
        bool landed = false;
        int offered = 0;
        const auto listener = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
            auto* desk = dynamic_cast<DrinkDecorationLevelStage*>(stage);
            if (!desk) return;
            offered = static_cast<int>(desk->Decorations().size());
            auto* umbrella = dynamic_cast<FoodDecorationWithObject*>(desk->SelectedDecoration());
            IObjectDecorable* glass = FoodDecorationWithObject::FindDecorable(desk->TablewareContainer());
            landed = umbrella && umbrella->CreatedObject() && glass &&
                     umbrella->CreatedObject()->GetTransform()->GetParent() == glass->DecorationObjectTransform();
        });
        const std::vector<std::string> lines = testing::AutoplayLevels(1);
        Level::OnLevelStageFinished.Remove(listener);
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0];
        EXPECT_NE(line.find(c.stages), std::string::npos) << line;
        EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
        EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
        if (c.offered == 0) {
            EXPECT_EQ(offered, 0);
            EXPECT_FALSE(landed);
            continue;
        }
        EXPECT_GE(offered, c.offered);
        EXPECT_TRUE(landed) << "the umbrella stands on the glass";
    }
}

}  // namespace
}  // namespace kitchen
