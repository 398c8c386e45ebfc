// A run played again in the same process after an engine reset plays as the
// first did: nothing of the first run survives the reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/prefs/memory_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

struct PlayedRun {
    std::vector<std::string> lines;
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
        run.lines = testing::AutoplayLevels(levels, 900 * levels);
        run.frames = engine::Time::FrameCount();
        return run;
    }
};

// The first day's levels, each with a cutting stage whose pieces take
// identifiers drawn from the engine's generator.
TEST_F(RepeatedRunTest, ASecondRunAfterTheResetWritesTheSameLinesFrameForFrame) {
    const PlayedRun first = FreshRun(3);
    ASSERT_FALSE(first.lines.empty());
    const PlayedRun second = FreshRun(3);
    EXPECT_EQ(second.lines, first.lines);
    EXPECT_EQ(second.frames, first.frames) << "the same day, frame for frame";
}

}  // namespace
}  // namespace kitchen
