/*
 * Gives SDK tests a private folder on disk, plus short helpers to fill it, read it back and bring
 * the SDK up. SetUp points the preferences at that folder before the test body runs and TearDown
 * undoes it. Starting the SDK is left to the test, which calls InitSdk once the files it wants in
 * place are written.
 */
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// A fresh SDK per test whose files (analytics, remote configuration, texts)
// live in a scratch folder, never in the player's data folder.
class SdkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterised tests contain slashes, which would otherwise turn into nested
        // folders.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        scratch = std::filesystem::temp_directory_path() / ("kitchen_sdk_" + name);
        // A run that stopped before TearDown leaves its folder behind under the same name, so it
        // is emptied first.
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        engine::PlayerPrefs::SetDataDirectory(scratch / "data");
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::SetDataDirectory({});
        engine::Assets::SetRoot("");
        std::filesystem::remove_all(scratch);
    }

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = scratch / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static std::vector<std::string> ReadLines(const std::filesystem::path& path) {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Starts the SDK and runs frames until it reports itself initialised.
    static void InitSdk(engine::sdk::PlovixConfiguration configuration = {}) {
        if (configuration.appKey.empty()) configuration.appKey = "testkey";
        engine::sdk::Plovix::init(configuration);
        // A failed ASSERT leaves only InitSdk, so the calling test carries on unless it checks
        // HasFatalFailure.
        ASSERT_TRUE(engine::Engine::RunUntil([] { return engine::sdk::Plovix::isInitialized(); }, 1000));
    }

    std::filesystem::path scratch;
};

}  // namespace kitchen::testing
