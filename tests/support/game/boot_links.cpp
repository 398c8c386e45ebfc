// Game test programs start as the game boots: the lower floors are linked
// to the floors above them before the first test runs.
#include <gtest/gtest.h>

#include "core/boot/game_links.h"

namespace {

class GameLinksEnvironment : public ::testing::Environment {
public:
    void SetUp() override { kitchen::InstallGameLinks(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameLinksEnvironment);

}  // namespace
