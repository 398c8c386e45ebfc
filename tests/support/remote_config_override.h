#pragma once
// The shipped remote configuration with some of its values changed, as a
// remote record would set them: copied into a scratch folder and read by the
// next boot.

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/sdk/plovix.h"

namespace kitchen::testing {

inline void OverrideRemoteConfig(const std::filesystem::path& folder, const nlohmann::json& changes) {
    std::ifstream in(engine::sdk::Plovix::remoteConfigPath());
    nlohmann::json config = nlohmann::json::parse(in);
    config.update(changes);
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "remote_config.json";
    std::ofstream(path) << config.dump(2);
    engine::sdk::Plovix::setRemoteConfigPath(path);
}

// A run that takes no hub detour: its order screen offers no hub button.
inline void WithoutHubButton(const std::filesystem::path& folder) {
    OverrideRemoteConfig(folder, {{"showHubButton", 0}});
}

}  // namespace kitchen::testing
