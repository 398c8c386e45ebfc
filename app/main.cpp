// The game's executable: runs the frame pump headless.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/config/plovix_game_config.h"
#include "engine/core/engine.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"

namespace {

constexpr const char* kUsage =
    "Usage: kitchen [options]\n"
    "  --frames N              frames to run before exiting (default 120)\n"
    "  --remote-config PATH    read the remote configuration from PATH\n"
    "                          (default assets/sdk/remote_config.json)\n"
    "  --data-dir PATH         keep the player's data (preferences, analytics) in PATH\n"
    "  --help                  show this help\n";

struct Options {
    int frames = 120;
    std::string remoteConfig;
    std::string dataDir;
};

bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const std::string s(text);
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParsePath(std::string_view text, std::string& out) {
    if (text.empty()) return false;
    out = std::string(text);
    return true;
}

// Starts the publisher's SDK with the game's app key; it reads the remote
// configuration into the game's record as it starts.
void StartSdk() {
    engine::sdk::PlovixConfiguration configuration;
    configuration.appKey = engine::sdk::Plovix::settings().appKey;
    configuration.setGameConfigType<kitchen::PlovixGameConfig>();
    engine::sdk::Plovix::init(configuration);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc && ParseInt(argv[i + 1], options.frames)) {
            ++i;
            continue;
        }
        if (arg == "--remote-config" && i + 1 < argc && ParsePath(argv[i + 1], options.remoteConfig)) {
            ++i;
            continue;
        }
        if (arg == "--data-dir" && i + 1 < argc && ParsePath(argv[i + 1], options.dataDir)) {
            ++i;
            continue;
        }
        std::fprintf(stderr, "kitchen: unknown or incomplete option '%s' (try --help)\n", argv[i]);
        return 2;
    }
    if (!options.dataDir.empty()) engine::PlayerPrefs::SetDataDirectory(options.dataDir);
    if (!options.remoteConfig.empty()) engine::sdk::Plovix::setRemoteConfigPath(options.remoteConfig);
    StartSdk();
    engine::Engine::Step(options.frames);
    engine::Log::Info("Kitchen ran " + std::to_string(options.frames) + " frames");
    return 0;
}
