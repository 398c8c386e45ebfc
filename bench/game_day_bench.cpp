// A game day played headless through the autoplayer: how many times faster
// than real time the day runs on the frame pump, and its costliest frame as
// a share of the 16.7 ms a phone has for a frame at 60 fps. The day runs from
// its first order to its last result; the boot before it (the loading scene
// and the main scene's build) is reported apart, as the loading screen
// covers it on a phone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include <time.h>

#include "content/scenes.h"
#include "content/stage_drivers.h"
#include "core/boot/game_links.h"
#include "core/config/plovix_game_config.h"
#include "core/recipes/recipe_day_set.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/memory_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"

namespace {

using Clock = std::chrono::steady_clock;

// This thread's processor time, which other programs on a shared machine do
// not inflate as they do the wall time.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kFrameBound = 2000000;

struct Phase {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double worstFrameSeconds = 0.0;
    double worstFrameCpuSeconds = 0.0;
    int frames = 0;

    void Add(const Phase& o) {
        gameSeconds += o.gameSeconds;
        wallSeconds += o.wallSeconds;
        cpuSeconds += o.cpuSeconds;
        worstFrameSeconds = std::max(worstFrameSeconds, o.worstFrameSeconds);
        worstFrameCpuSeconds = std::max(worstFrameCpuSeconds, o.worstFrameCpuSeconds);
        frames += o.frames;
    }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Steps frames until done() holds, timing each.
template <class Done>
Phase Run(Done done) {
    Phase phase;
    const double gameStart = engine::Time::UnscaledTime();
    const Clock::time_point start = Clock::now();
    const double cpuStart = CpuSeconds();
    while (!done() && phase.frames < kFrameBound) {
        const Clock::time_point before = Clock::now();
        const double cpuBefore = CpuSeconds();
        engine::Engine::Step();
        phase.worstFrameCpuSeconds = std::max(phase.worstFrameCpuSeconds, CpuSeconds() - cpuBefore);
        phase.worstFrameSeconds = std::max(phase.worstFrameSeconds, Seconds(Clock::now() - before));
        ++phase.frames;
    }
    phase.cpuSeconds = CpuSeconds() - cpuStart;
    phase.wallSeconds = Seconds(Clock::now() - start);
    phase.gameSeconds = engine::Time::UnscaledTime() - gameStart;
    return phase;
}

struct DayRun {
    Phase boot;
    Phase day;
    int levels = 0;
};

// Boots a fresh game on an empty store and autoplays its first day.
DayRun PlayDay() {
    engine::Engine::Reset();
    // The analytics log goes to a folder of the bench's own, never the player's.
    engine::PlayerPrefs::SetDataDirectory(std::filesystem::temp_directory_path() / "kitchen-bench-game-day");
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::MemoryPrefsStorage>());
    kitchen::InstallGameLinks();
    engine::sdk::PlovixConfiguration configuration;
    configuration.appKey = engine::sdk::Plovix::settings().appKey;
    configuration.setGameConfigType<kitchen::PlovixGameConfig>();
    engine::sdk::Plovix::init(configuration);
    kitchen::content::RegisterScenes();
    kitchen::RegisterAllStageDrivers();
    engine::SceneManager::LoadScene(kitchen::content::kLoadingSceneName);

    DayRun run;
    const kitchen::Restaurant* director = nullptr;
    run.boot = Run([&] {
        director = engine::FindObjectOfType<kitchen::Restaurant>();
        return director && director->CurrentRecipeSet();
    });
    kitchen::Autoplayer* player = engine::GameObject::Create("Autoplayer")->AddComponent<kitchen::Autoplayer>();
    player->levels = director ? std::max(1, director->CurrentRecipeSet()->RecipesCount()) : 1;
    run.day = Run([player] { return player->IsDone(); });
    run.levels = player->LevelsPlayed();
    engine::Engine::Reset();
    return run;
}

void BM_GameDayAutoplay(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Phase boot, day;
    int levels = 0;
    for (auto _ : state) {
        const DayRun run = PlayDay();
        boot.Add(run.boot);
        day.Add(run.day);
        levels = run.levels;
    }
    engine::Log::SetEcho(true);
    state.counters["game_per_wall"] = day.wallSeconds > 0.0 ? day.gameSeconds / day.wallSeconds : 0.0;
    state.counters["game_per_cpu"] = day.cpuSeconds > 0.0 ? day.gameSeconds / day.cpuSeconds : 0.0;
    state.counters["worst_frame_of_budget"] = day.worstFrameSeconds / kFrameBudgetSeconds;
    state.counters["worst_frame_cpu_of_budget"] = day.worstFrameCpuSeconds / kFrameBudgetSeconds;
    state.counters["boot_worst_frame_of_budget"] = boot.worstFrameSeconds / kFrameBudgetSeconds;
    state.counters["levels_per_day"] = levels;
    state.counters["frames_per_day"] = static_cast<double>(day.frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameDayAutoplay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
