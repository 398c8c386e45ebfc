#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/prefs/memory_prefs_storage.h"
#include "engine/prefs/player_prefs.h"

namespace kitchen::testing {

// Gives each test a fresh engine (no objects, time at zero) and an empty
// in-memory preference store, so no test writes the player's real files.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::SetDataDirectory(ScratchDataDirectory());
        auto store = std::make_unique<engine::MemoryPrefsStorage>();
        prefs = store.get();
        engine::PlayerPrefs::UseStorage(std::move(store));
    }
    void TearDown() override { engine::Engine::Reset(); }

    engine::MemoryPrefsStorage* prefs = nullptr;

public:
    // A per-process folder standing in for the player's data folder.
    static std::filesystem::path ScratchDataDirectory();
};

}  // namespace kitchen::testing
