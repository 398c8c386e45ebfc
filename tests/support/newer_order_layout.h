#pragma once
// The order screen's newer menu layout (with the tournament button), as the
// remote configuration turns it on: the shipped configuration copied into a
// scratch folder with the switch on, read by the next boot.

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"

namespace kitchen::testing {

inline void UseNewerOrderLayout(const std::filesystem::path& folder) {
    std::ifstream in(engine::sdk::Plovix::remoteConfigPath());
    nlohmann::json config = nlohmann::json::parse(in);
    config["useNewCustomerScreen"] = 1;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "remote_config.json";
    std::ofstream(path) << config.dump(2);
    engine::sdk::Plovix::setRemoteConfigPath(path);
    // Its main buttons show from the second order on.
    engine::PlayerPrefs::SetInt("current_level_number", 1);
}

}  // namespace kitchen::testing
