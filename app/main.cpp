// The game's executable: runs the frame pump headless.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/util/log.h"

namespace {

constexpr const char* kUsage =
    "Usage: kitchen [options]\n"
    "  --frames N        frames to run before exiting (default 120)\n"
    "  --help            show this help\n";

struct Options {
    int frames = 120;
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
        std::fprintf(stderr, "kitchen: unknown or incomplete option '%s' (try --help)\n", argv[i]);
        return 2;
    }
    engine::Engine::Step(options.frames);
    engine::Log::Info("Kitchen ran " + std::to_string(options.frames) + " frames");
    return 0;
}
