/*
 * Starts the SDK 200 times on mutated copies of the shipped configuration and checks what is
 * logged while it initialises and runs two frames. Each round resets the engine, writes its
 * damaged text to a file and sets the path before initialising. Counters over all rounds confirm
 * that the mutations reached both harmless and deeply nested input.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/config/plovix_game_config.h"
#include "engine/core/engine.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "engine/util/read_file.h"
#include "tests/engine/sdk/sdk_test_support.h"
#include "tests/support/json_mutator.h"

namespace kitchen::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::sdk::Plovix;

using RemoteConfigFuzzTest = SdkTest;

// Damaged remote configurations: the SDK starts on each, every complaint is a
// warning naming the file, and the frames run on.
TEST_F(RemoteConfigFuzzTest, DamagedConfigurationsStartTheGameWithWarningsOnly) {
    std::string shipped;
    ASSERT_EQ(engine::ReadFile(engine::Assets::Root() + "/sdk/remote_config.json", shipped), engine::FileRead::Read);
    // The seed below drops the shipped opening brace and relies on its closing one, so the text
    // must end in a brace, with at most one newline after it.
    ASSERT_EQ(shipped.back() == '\n' ? shipped[shipped.size() - 2] : shipped.back(), '}');
    // Members the shipped file leaves empty: messages and a JSON text inside.
    const std::string seed = R"({"messages":[{"key":"hi","texts":{"en":"Hi","de":"Hallo"}}],)"
                             R"("knifeRageSettingsSerializedString":"{\"tiers\":[{\"count\":3}]}",)" +
                             shipped.substr(shipped.find('{') + 1);

    // A fixed seed repeats the same mutations on every run, so the case number in a failure is
    // enough to find its text.
    JsonMutator mutator(42);
    int quiet = 0;
    int tooDeep = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string text = mutator.Mutate(seed);
        engine::Engine::Reset();
        engine::sdk::SdkSettings settings;
        // Initialisation is set to one frame, so the two frames stepped below go beyond it.
        settings.initFrames = 1;
        Plovix::setSettings(settings);
        const auto path = WriteFile("remote.json", text);
        Plovix::setRemoteConfigPath(path);
        LogCapture cap;
        engine::sdk::PlovixConfiguration configuration;
        configuration.appKey = "testkey";
        configuration.setGameConfigType<PlovixGameConfig>();
        InitSdk(configuration);
        engine::Engine::Step(2);
        EXPECT_EQ(cap.Count(LogLevel::Error), 0) << "case " << i;
        EXPECT_LE(cap.Count(LogLevel::Warning), 2) << "case " << i;  // the file, its messages
        for (const auto& line : cap.Lines())
            EXPECT_NE(line.text.find(path.string()), std::string::npos) << "case " << i << ": " << line.text;
        if (cap.Count() == 0) ++quiet;
        if (cap.HasSubstring("nested deeper than the limit")) ++tooDeep;
    }
    // Without these two checks the loop could pass while every text was damaged, or while none was
    // nested too deeply.
    EXPECT_GT(quiet, 0);
    EXPECT_GT(tooDeep, 0);
}

}  // namespace
}  // namespace kitchen::testing
