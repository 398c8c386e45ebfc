// A run played again in the same process after an engine reset plays as the
// first did: nothing of the first run survives the reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "core/level/level.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/knife/knife.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

struct PlayedRun {
    std::vector<std::string> lines;
    // How far the board's knife went while it scraped with the finger down,
    // one entry per cutting stage played.
    std::vector<float> scraped;
    // Frames from the boot to the end of the run.
    int64_t frames = 0;
};

class RepeatedRunTest : public testing::EngineTest {
protected:
    // A fresh game on an empty store, its first levels autoplayed.
    static PlayedRun FreshRun(int levels) {
        engine::Engine::Reset();
        engine::PlayerPrefs::UseStorage(std::make_unique<engine::MemoryPrefsStorage>());
        testing::BootGame();
        PlayedRun run;
        engine::Ref<CuttingBoardLevelStage> watched;
        const auto started = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
            if (auto* cutting = dynamic_cast<CuttingBoardLevelStage*>(stage)) {
                watched = cutting;
                run.scraped.push_back(0.0f);
            }
        });
        engine::Vector3 last(0.0f);
        bool held = false;
        auto watch = [&] {
            CuttingBoardLevelStage* stage = watched.Get();
            Knife* knife = stage && stage->CuttingBoard() ? stage->CuttingBoard()->CurrentKnife() : nullptr;
            const bool scraping = knife && knife->CurrentKnifeBehaviorType() == Knife::KnifeBehaviorType::Clean &&
                                  engine::Input::TouchCount() > 0;
            if (scraping) {
                const engine::Vector3 at = knife->GetTransform()->GetPosition();
                if (held) run.scraped.back() += glm::distance(at, last);
                last = at;
            }
            held = scraping;
        };
        run.lines = testing::AutoplayLevels(levels, 900 * levels, watch);
        Level::OnLevelStageStarted.Remove(started);
        run.frames = engine::Time::FrameCount();
        return run;
    }
};

// The first day's levels each chop on the board; in the second one the
// bonus knife is bought just before the cutting ends.
TEST_F(RepeatedRunTest, ASecondRunAfterTheResetWritesTheSameLinesAndItsKnifeScrapes) {
    const PlayedRun first = FreshRun(3);
    ASSERT_FALSE(first.lines.empty());
    const PlayedRun second = FreshRun(3);
    EXPECT_EQ(second.lines, first.lines);
    EXPECT_EQ(second.frames, first.frames) << "the same day, frame for frame";
    for (const PlayedRun* run : {&first, &second}) {
        ASSERT_GE(run->scraped.size(), 3u);
        for (size_t i = 0; i < run->scraped.size(); ++i)
            EXPECT_GT(run->scraped[i], 3.0f) << "the knife follows the finger over the board, cutting stage " << i;
    }
}

}  // namespace
}  // namespace kitchen
