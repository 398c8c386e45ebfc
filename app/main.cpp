// The game's executable: opens the game's window when there is a display,
// else runs the frame pump headless.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/debug_overlay.h"
#include "content/kitchen_art.h"
#include "content/register_all.h"
#include "content/scenes.h"
#include "content/stage_drivers.h"
#include "content/ui_templates.h"
#include "core/application/prefs_flush.h"
#include "core/boot/game_links.h"
#include "core/config/plovix_game_config.h"
#include "core/restaurant/autoplayer.h"
#include "economy/shop/shop_data_tool.h"
#include "engine/core/application.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/window/window.h"
#include "foundation/debug/custom_gui.h"
#include "foundation/debug/debug_console.h"
#include "foundation/debug/debug_options.h"
#include "foundation/ui/gui_manager.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace {

// Turns the command line into an Options value, sets the game up once, then steps the engine frame
// by frame until a frame limit, a closed window or a finished autoplay run ends it. main owns the
// order: options are parsed and checked before anything starts, and the data folder, the remote
// configuration path and the random seed are in place before the code that depends on them.
// RunWindowed and RunHeadless share BootGame and InjectTouches and differ in who shows the frames.
// BootGame fills the file's one shared variable, autoplayer; both loops poll it and
// AutoplayExitCode reads it for the process's result.
constexpr const char* kUsage =
    "Usage: kitchen [options]\n"
    "  --frames N              frames to run before exiting (headless default 120;\n"
    "                          the window runs until it is closed)\n"
    "  --headless              run without a window even when there is a display\n"
    "  --screenshot PATH       run the frames in the window and write the last one\n"
    "                          to PATH as a PNG, then exit\n"
    "  --remote-config PATH    read the remote configuration from PATH\n"
    "                          (default assets/sdk/remote_config.json)\n"
    "  --data-dir PATH         keep the player's data (preferences, analytics) in PATH\n"
    "  --touch F,ID,PHASE[,X,Y] inject a finger change seen on frame F (from 1):\n"
    "                          PHASE is began, moved or ended; X and Y in pixels\n"
    "  --shop-data MODE [PATH] developer tool for the authored shop data, then exit:\n"
    "                          check (keys and default items; gives missing keys),\n"
    "                          export PATH or import PATH (the five remote texts)\n"
    "  --autoplay              play levels without a person, only through touches,\n"
    "                          printing one line per level, then exit (1 when a\n"
    "                          level had to be given up)\n"
    "  --levels N              levels to autoplay (default 1)\n"
    "  --seed S                seed of the random generator at start (default 0)\n"
    "  --debug-button NAME     press the debug console's button NAME before the\n"
    "                          first frame (AddMoney, AddGems, ...)\n"
    "  --help                  show this help\n";

// One injected finger change, seen at the start of its frame.
struct TouchCommand {
    int frame = 1;
    int finger = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vector2 position{0.0f};
};

// The defaults are what a run without arguments uses. An empty string means that its option was
// not given, which main tests before acting on it.
struct Options {
    int frames = 120;
    // Tells a typed "--frames 120" from the default 120: without it the window loop has no limit,
    // unless a screenshot is asked for.
    bool framesGiven = false;
    bool headless = false;
    std::string screenshot;
    std::vector<TouchCommand> touches;
    std::vector<std::string> debugButtons;
    std::string remoteConfig;
    std::string dataDir;
    std::string shopDataMode;
    std::string shopDataPath;
    bool autoplay = false;
    int levels = 1;
    int seed = 0;
};

// The autoplayer of this run, when asked for; it outlives the loading scene.
engine::Ref<kitchen::Autoplayer> autoplayer;

// False for the whole run when there is no autoplayer, so that the loops then end by their other
// conditions.
bool AutoplayDone() { return autoplayer && autoplayer->IsDone(); }

// Accepts whole numbers from 0 to 100000000, which fit an int. The whole text must be used up:
// "12x" stops strtol at the x and is refused. A number too large for long comes back as the
// largest long and fails the range test. On failure out keeps its value, so a default survives.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const std::string s(text);
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

// Refuses empty text because an empty path in Options stands for an option not given.
bool ParsePath(std::string_view text, std::string& out) {
    if (text.empty()) return false;
    out = std::string(text);
    return true;
}

// strtof also reads "nan" and "inf". The range test is written as a negation so that NaN, for
// which both comparisons are false, is refused too.
bool ParseFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const std::string s(text);
    const float v = std::strtof(s.c_str(), &end);
    if (*end != '\0' || !(v > -1e7f && v < 1e7f)) return false;
    out = v;
    return true;
}

// "F,ID,PHASE[,X,Y]": began and moved need the position, ended takes none.
bool ParseTouch(std::string_view text, TouchCommand& out) {
    std::vector<std::string> parts;
    std::stringstream in{std::string(text)};
    // An empty field between commas is kept as an empty part, so "3,,began" reaches ParseInt with
    // an empty finger and is refused.
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    TouchCommand c;
    // The count is tested first, since the parts are indexed right after it. Frame 0 is refused
    // because the loops number their frames from 1 and would never reach it.
    if (parts.size() < 3 || !ParseInt(parts[0], c.frame) || c.frame < 1 || !ParseInt(parts[1], c.finger)) return false;
    if (parts[2] == "began" || parts[2] == "moved") {
        // "12,0,moved,300,450" splits into five parts and gives frame 12, finger 0, Moved at (300,
        // 450).
        c.phase = parts[2] == "began" ? engine::TouchPhase::Began : engine::TouchPhase::Moved;
        if (parts.size() != 5 || !ParseFloat(parts[3], c.position.x) || !ParseFloat(parts[4], c.position.y))
            return false;
    } else if (parts[2] == "ended") {
        c.phase = engine::TouchPhase::Ended;
        if (parts.size() != 3) return false;
    } else {
        return false;
    }
    // Copied only once the whole text has passed, so a refused touch leaves out as it was.
    out = c;
    return true;
}

// The name must match exactly and belong to a button; a field of the same name does not count.
bool HasDebugButton(std::string_view name) {
    for (const kitchen::DebugOption& option : kitchen::DebugConsole::Options())
        if (option.name == name && option.kind == kitchen::DebugOption::Kind::Button) return true;
    return false;
}

// Starts the publisher's SDK with the game's app key; it reads the remote
// configuration into the game's record as it starts.
void StartSdk() {
    // The record type is set before init, because init reads the remote configuration into it.
    engine::sdk::PlovixConfiguration configuration;
    configuration.appKey = engine::sdk::Plovix::settings().appKey;
    configuration.setGameConfigType<kitchen::PlovixGameConfig>();
    engine::sdk::Plovix::init(configuration);
}

// Input given before a frame is what that frame's start reads.
void InjectTouches(const Options& options, int frame) {
    // Several touches for one frame go in by their order on the command line.
    for (const TouchCommand& t : options.touches)
        if (t.frame == frame) engine::Input::InjectTouch(t.finger, t.phase, t.position);
}

// Frames an autoplay run may take at most: the autoplayer bounds every wait
// itself, this only backs it up.
int AutoplayFrameBound(const Options& options) {
    // With a frame of 1/60 s, one level would give 1860 * 60 = 111600 frames. The sum is done in
    // double and capped at 2000000000, below the int limit, so a huge --levels cannot overflow.
    const double perLevel = 2.0 * 900.0 + 60.0;
    const double frames = perLevel * options.levels / engine::Engine::FrameTime();
    return frames > 2e9 ? 2000000000 : static_cast<int>(frames);
}

void RunHeadless(const Options& options) {
    // An autoplay run takes its own bound here and ignores --frames.
    const int frames = options.autoplay ? AutoplayFrameBound(options) : options.frames;
    int frame = 1;
    for (; frame <= frames && !AutoplayDone(); ++frame) {
        InjectTouches(options, frame);
        engine::Engine::Step();
    }
    // The loop leaves frame one past the last frame run, hence the minus one; with --frames 0 it
    // reports 0.
    engine::Log::Info("Kitchen ran " + std::to_string(frame - 1) + " frames");
}

// The game starts in the loading scene, which brings in the restaurant: the
// kitchen with the interface root over it.
void BootGame(const Options& options) {
    kitchen::content::RegisterScenes();
    engine::SceneManager::LoadScene(kitchen::content::kLoadingSceneName);
    if (!options.autoplay) return;
    kitchen::RegisterAllStageDrivers();
    engine::GameObject* go = engine::GameObject::Create("Autoplayer");
    engine::DontDestroyOnLoad(go);
    kitchen::Autoplayer* player = go->AddComponent<kitchen::Autoplayer>();
    // Set before the first Step, so the autoplayer has its levels and seed by its first update.
    player->levels = options.levels;
    player->seed = options.seed;
    player->onLine = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Output to a pipe or file is held in a buffer; flushing lets a reader see each line when
        // it is printed.
        std::fflush(stdout);
    };
    autoplayer = player;
}

// What an autoplay run ends with: 1 when a level had to be given up or the
// run never finished.
int AutoplayExitCode() {
    // A run without autoplay has nothing to fail. An unfinished one, such as a window closed early
    // or the frame limit reached, counts as a failure.
    if (!autoplayer) return 0;
    if (!autoplayer->IsDone()) {
        std::fprintf(stderr, "kitchen: the autoplay run did not finish\n");
        return 1;
    }
    return autoplayer->Failures() == 0 ? 0 : 1;
}

// Gives 1 when the window cannot open or the screenshot cannot be written, else 0; main then lets
// the autoplay result replace a 0.
int RunWindowed(const Options& options) {
    engine::Window window;
    std::string why;
    if (!window.Open(engine::Window::Options{}, &why)) {
        std::fprintf(stderr, "kitchen: cannot open the window: %s\n", why.c_str());
        return 1;
    }
    window.SetOverlay(kitchen::app::DrawDebugOverlay);
    BootGame(options);
    const bool screenshot = !options.screenshot.empty();
    // A screenshot always needs a last frame, so it bounds the loop even without --frames and then
    // uses the default of 120.
    const bool bounded = screenshot || options.framesGiven;
    for (int frame = 1; (!bounded || frame <= options.frames) && !AutoplayDone(); ++frame) {
        if (!window.PumpEvents()) break;
        // Events are pumped and touches injected before Step, so the frame about to run sees both.
        InjectTouches(options, frame);
        engine::Engine::Step();
        window.Render();
        // The picture is taken after Render and before Present, while the frame just drawn is
        // still the current one.
        if (screenshot && frame == options.frames) return window.SaveScreenshot(options.screenshot) ? 0 : 1;
        window.Present();
    }
    return 0;
}

}  // namespace

// Exit codes: 2 for a command line that cannot be used, 1 for a run that failed, 0 for success;
// the shop data tool returns its own.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // The value is stepped over only when it parses. Otherwise no branch takes the option and
        // it falls through to the error at the loop's end, as with the other options whose value
        // is checked.
        if (arg == "--frames" && i + 1 < argc && ParseInt(argv[i + 1], options.frames)) {
            options.framesGiven = true;
            ++i;
            continue;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--screenshot" && i + 1 < argc && ParsePath(argv[i + 1], options.screenshot)) {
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
        if (arg == "--shop-data" && i + 1 < argc) {
            options.shopDataMode = argv[++i];
            // Every mode but check takes the next argument as its path, whatever it looks like.
            if (options.shopDataMode != "check" && i + 1 < argc) options.shopDataPath = argv[++i];
            continue;
        }
        if (arg == "--debug-button" && i + 1 < argc && *argv[i + 1] != '\0') {
            options.debugButtons.emplace_back(argv[++i]);
            continue;
        }
        if (arg == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        // ParseInt allows 0, so the count is tested again: a run of no levels is refused.
        if (arg == "--levels" && i + 1 < argc && ParseInt(argv[i + 1], options.levels) && options.levels > 0) {
            ++i;
            continue;
        }
        if (arg == "--seed" && i + 1 < argc && ParseInt(argv[i + 1], options.seed)) {
            ++i;
            continue;
        }
        if (TouchCommand touch; arg == "--touch" && i + 1 < argc && ParseTouch(argv[i + 1], touch)) {
            options.touches.push_back(touch);
            ++i;
            continue;
        }
        std::fprintf(stderr, "kitchen: unknown or incomplete option '%s' (try --help)\n", argv[i]);
        return 2;
    }
    // With --frames 0 the window loop would end before drawing anything to save.
    if (!options.screenshot.empty() && options.frames < 1) {
        std::fprintf(stderr, "kitchen: --screenshot needs at least one frame (--frames N)\n");
        return 2;
    }
    // Brings the game's own options into the console, so that the names below can be checked
    // against them.
    kitchen::DebugOptions::Current();
    for (const std::string& button : options.debugButtons) {
        if (!HasDebugButton(button)) {
            std::fprintf(stderr, "kitchen: the debug console has no button '%s'\n", button.c_str());
            return 2;
        }
    }
    // Comes before the shop tool and the SDK, so that both run with the chosen folder.
    if (!options.dataDir.empty()) engine::PlayerPrefs::SetDataDirectory(options.dataDir);
    if (!options.shopDataMode.empty()) return kitchen::RunShopDataTool(options.shopDataMode, options.shopDataPath);
    // Must precede StartSdk, which reads the configuration as it starts.
    if (!options.remoteConfig.empty()) engine::sdk::Plovix::setRemoteConfigPath(options.remoteConfig);
    kitchen::InstallGameLinks();
    kitchen::FlushPrefsOnLifecycle();
    StartSdk();
    engine::Random::InitState(options.seed);
    // Pressed in the order given, with the links and the SDK ready but no scene loaded yet; a name
    // given twice is pressed twice.
    for (const std::string& button : options.debugButtons) kitchen::DebugConsole::PressButton(button);
    if (!options.headless) {
        std::string why;
        if (engine::Window::DisplayAvailable(&why)) {
            int code = RunWindowed(options);
            // A window or screenshot failure keeps its own code; the autoplay result counts only
            // after a 0.
            if (code == 0) code = AutoplayExitCode();
            engine::Application::Quit();
            return code;
        }
        // Headless frames are stepped but not rendered, so there would be no picture to write.
        if (!options.screenshot.empty()) {
            std::fprintf(stderr, "kitchen: --screenshot needs a display: %s\n", why.c_str());
            return 1;
        }
        std::printf("kitchen: %s: running headless\n", why.c_str());
    }
    BootGame(options);
    RunHeadless(options);
    // Read before Quit, while the autoplayer still holds its result.
    const int code = AutoplayExitCode();
    // Headless, the run's end is the application quitting: the progress is flushed then.
    engine::Application::Quit();
    return code;
}
