#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace kitchen::testing {

// Gives each test a fresh engine: no objects, time at zero.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

}  // namespace kitchen::testing
