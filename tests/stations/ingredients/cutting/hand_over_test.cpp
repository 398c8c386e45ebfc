#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/level/level.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/time.h"
#include "engine/physics/hull_shape.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/rx.h"
#include "engine/util/random.h"
#include "stations/cooking/blender/blender_level_stage.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "tests/support/remote_config_override.h"

namespace kitchen {
namespace {

// The fourth level of a new player's first day (the hot dish: board, then
// pan) and the eighth (the smoothie: board, then blender).
constexpr int kHotDishLevel = 3;
constexpr int kSmoothieLevel = 7;

struct HandOverCase {
    const char* name;
    int level;
    // Draws of the spawner (where and how the whole ingredients lie).
    int randomSeed;
    // 0: hull points in the order they are made.
    uint32_t hullShuffle;
};

// What the test sees of the pieces from the scrape on.
struct Watch {
    std::vector<engine::Ref<Cuttable>> scraped;
    std::vector<bool> caught;
    std::vector<std::string> fallen;
    bool vesselStarted = false;
};

std::string Where(const Cuttable& piece) {
    const engine::Vector3 p = piece.GetTransform()->GetPosition();
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

class HandOverTest : public testing::EngineTest, public ::testing::WithParamInterface<HandOverCase> {
protected:
    void TearDown() override {
        engine::detail::ShuffleHullPoints(0);
        testing::EngineTest::TearDown();
    }

    // Plays the level with the autoplayer and marks each piece on the board
    // as the scrape begins that the next vessel took: the pan's cooked
    // objects as its stage starts, the jug's liquid while it blends.
    std::string Play(const HandOverCase& c) {
        engine::detail::ShuffleHullPoints(c.hullShuffle);
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(c.level);
        // The hot dish is the second day's first order, where the run would
        // look in on the hub first; this run cooks straight away.
        if (c.level == kHotDishLevel) testing::WithoutHubButton(ScratchDataDirectory() / "hand_over");
        testing::BootGame();
        engine::Random::InitState(c.randomSeed);
        const auto listener = Level::OnLevelStageStarted.Add([this](LevelStage* stage) {
            if (auto* cutting = dynamic_cast<CuttingBoardLevelStage*>(stage)) {
                engine::Ref<CuttingBoardLevelStage> board(cutting);
                engine::Rx::EveryUpdate()
                    .Subscribe([this, board](const int64_t&) {
                        CuttingBoard* b = board ? board->CuttingBoard() : nullptr;
                        Knife* knife = b ? b->CurrentKnife() : nullptr;
                        if (!watch.scraped.empty() || !knife ||
                            knife->CurrentKnifeBehaviorType() != Knife::KnifeBehaviorType::Clean)
                            return;
                        for (const auto& body : b->CookedObjects())
                            if (Cuttable* piece = body ? body->GetComponent<Cuttable>() : nullptr)
                                watch.scraped.emplace_back(piece);
                        watch.caught.assign(watch.scraped.size(), false);
                    })
                    .AddTo(stage);
            }
            if (auto* frying = dynamic_cast<FryingPanLevelStage*>(stage)) {
                watch.vesselStarted = true;
                for (size_t i = 0; i < watch.scraped.size(); ++i)
                    for (const auto& body : frying->TablewareContainer()->CookedObjects())
                        if (body && watch.scraped[i] && body.Get() == watch.scraped[i]->CachedRigidbody())
                            watch.caught[i] = true;
                Fallen();
            }
            if (auto* blending = dynamic_cast<BlenderLevelStage*>(stage)) {
                watch.vesselStarted = true;
                Fallen();
                engine::Ref<BlenderLevelStage> jug(blending);
                engine::Rx::EveryUpdate()
                    .Subscribe([this, jug](const int64_t&) {
                        LiquidController* liquid = jug ? jug->Blender()->LiquidController() : nullptr;
                        if (!liquid) return;
                        for (const auto& held : liquid->Cuttables())
                            for (size_t i = 0; i < watch.scraped.size(); ++i)
                                if (held && held.Get() == watch.scraped[i].Get()) watch.caught[i] = true;
                    })
                    .AddTo(stage);
            }
        });
        const engine::Ref<Autoplayer> alive = testing::PlayLevels(1, 60 * 600, {}, 1);
        Level::OnLevelStageStarted.Remove(listener);
        EXPECT_TRUE(alive && alive->IsDone()) << "frames " << engine::Time::FrameCount();
        return alive && alive->IsDone() && !alive->Lines().empty() ? alive->Lines().front() : std::string();
    }

    // Scraped pieces clearly under the table's top, which is at height 0.
    void Fallen() {
        for (const auto& piece : watch.scraped)
            if (piece && piece->GetTransform()->GetPosition().y < -0.5f) watch.fallen.push_back(Where(*piece));
    }

    Watch watch;
};

// The board is scraped off its front edge, which is as wide as the board;
// the vessel's mouth is not. Every piece on the board as the scrape begins
// ends in the vessel, wherever the ingredients were spawned and whatever
// order the physics walks a hull's points in.
TEST_P(HandOverTest, EveryPieceScrapedOffTheBoardEndsInTheNextVessel) {
    const HandOverCase& c = GetParam();
    const std::string line = Play(c);
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    ASSERT_TRUE(watch.vesselStarted) << line;
    EXPECT_GE(watch.scraped.size(), 4u) << "the board hands over the cut food: " << line;
    std::vector<std::string> missed;
    for (size_t i = 0; i < watch.scraped.size(); ++i)
        if (!watch.caught[i])
            missed.push_back(watch.scraped[i] ? Where(*watch.scraped[i]) : std::string("(destroyed)"));
    EXPECT_TRUE(missed.empty()) << missed.size() << " of " << watch.scraped.size()
                                << " pieces not taken, at " << ::testing::PrintToString(missed);
    EXPECT_TRUE(watch.fallen.empty()) << "below the table: " << ::testing::PrintToString(watch.fallen);
}

INSTANTIATE_TEST_SUITE_P(Runs, HandOverTest,
                         ::testing::Values(HandOverCase{"Pan", kHotDishLevel, 0, 0},
                                           HandOverCase{"PanSeed1", kHotDishLevel, 1, 0},
                                           HandOverCase{"PanSeed2", kHotDishLevel, 2, 0},
                                           HandOverCase{"PanShuffled", kHotDishLevel, 0, 1},
                                           HandOverCase{"PanSeed3Shuffled", kHotDishLevel, 3, 2},
                                           HandOverCase{"Jug", kSmoothieLevel, 0, 0},
                                           HandOverCase{"JugSeed1", kSmoothieLevel, 1, 0},
                                           HandOverCase{"JugSeed2", kSmoothieLevel, 2, 0},
                                           HandOverCase{"JugShuffled", kSmoothieLevel, 0, 1},
                                           HandOverCase{"JugSeed3Shuffled", kSmoothieLevel, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kitchen
