#pragma once
// The order screen's newer menu layout (with the tournament button), as the
// remote configuration turns it on.

#include <filesystem>

#include "engine/prefs/player_prefs.h"
#include "tests/support/remote_config_override.h"

namespace kitchen::testing {

inline void UseNewerOrderLayout(const std::filesystem::path& folder) {
    OverrideRemoteConfig(folder, {{"useNewCustomerScreen", 1}});
    // Its main buttons show from the second order on.
    engine::PlayerPrefs::SetInt("current_level_number", 1);
}

}  // namespace kitchen::testing
