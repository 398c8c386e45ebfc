/*
 * Plays one whole level by autoplay and checks that its waffle passes through the expected phases
 * and ends on the next stage's plate. Handlers on the level's static stage events gather the
 * evidence during the run: the start of the waffle stage gives the waffle and its phases, its
 * finish gives the plate, and the finish of the plate stage compares the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/level.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/render/mesh_renderer.h"
#include "stations/cooking/waffle_maker/wafflemaker_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

// The waffle is the first order of a new player's fifth day.
constexpr int kWaffleLevel = 14;

using State = WafflemakerLevelStage::WafflemakerLevelStageState;

class WaffleAutoplayTest : public testing::EngineTest {};

TEST_F(WaffleAutoplayTest, TheWaffleIsPipedBakedAndFlownOntoItsPlate) {
    // Set before the boot, so the game comes up with this level as the current one.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kWaffleLevel);
    testing::BootGame();
    std::vector<State> states;
    engine::Ref<Waffle> waffle;
    const auto started = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
        if (auto* maker = dynamic_cast<WafflemakerLevelStage*>(stage)) {
            waffle = maker->Wafflemaker()->Waffle();
            maker->CurrentWafflemakerLevelStageState().Subscribe([&states](State s) { states.push_back(s); }).AddTo(maker);
        }
    });
    engine::Ref<TablewareContainer> plate;
    bool onPlate = false;
    const auto finished = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
        // The plate is taken from the next stage as soon as the waffle stage finishes, so it is
        // known when the plate stage's own finish asks whether the waffle hangs under it.
        if (stage->StageType() == LevelStageType::Wafflemaker && stage->NextStage())
            plate = dynamic_cast<TablewareContainer*>(stage->NextStage()->TablewareContainer());
        if (stage->StageType() == LevelStageType::WafflePlate && waffle && plate)
            onPlate = waffle->GetTransform()->IsChildOf(plate->ObjectParentTransform());
    });
    const std::vector<std::string> lines = testing::AutoplayLevels(1, 900);
    // The events are static and the handlers hold references to locals, so they are removed before
    // the first ASSERT, which may leave the function early.
    Level::OnLevelStageStarted.Remove(started);
    Level::OnLevelStageFinished.Remove(finished);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_NE(line.find("recipe Waffle"), std::string::npos) << line;
    EXPECT_NE(line.find("stages Wafflemaker, WafflePlate"), std::string::npos) << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_EQ(states, (std::vector<State>{State::DoughBag, State::DoughBagFinished, State::BakeWaffle,
                                          State::BakeWaffleFinished}))
        << "both phases ran, the dough ended by the next button (nothing else empties a waffle bag)";
    EXPECT_TRUE(onPlate) << "the waffle flew onto the waffle plate";
}

}  // namespace
}  // namespace kitchen
