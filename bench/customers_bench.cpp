// The frame in which the day's line of customers is rebuilt, against the
// 16.7 ms a phone has for a frame at 60 fps: every customer of the rest of
// the day assembled from its parts in that one frame. Measured on the
// largest day of the schedule (five recipes and a prize customer), cold (the
// first rebuild of a run, which also builds the part templates) and warm
// (the templates built).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include <time.h>

#include "content/customer_art.h"
#include "content/register_all.h"
#include "core/boot/game_links.h"
#include "core/recipes/recipe_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/memory_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "world/customers/customer_controller.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The first level of the day with the most customers: recipes plus prize
// and ingredient customers.
int LargestDayStart() {
    const auto& data = kitchen::RecipeManager::Instance()->RandomData();
    int best = 0, bestCount = -1, level = 0;
    for (const auto& set : data.recipeDaysSets) {
        int count = set.RecipesCount();
        for (int i = 0; i < set.RecipesCount(); ++i)
            if (auto recipe = set.GetRecipe(i); recipe && recipe->ShowRewardCustomer()) ++count;
        if (count > bestCount) best = level, bestCount = count;
        level += set.RecipesCount();
    }
    return best;
}

kitchen::CustomerController* Setup() {
    engine::Engine::Reset();
    engine::PlayerPrefs::SetDataDirectory(std::filesystem::temp_directory_path() / "kitchen-bench-customers");
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::MemoryPrefsStorage>());
    kitchen::InstallGameLinks();
    kitchen::content::RegisterAll();
    kitchen::StatisticsManager::Instance()->CurrentLevelNumber() = LargestDayStart();
    engine::GameObject* counter = kitchen::content::CreateCustomersAndCook(nullptr);
    engine::Engine::Step();
    return counter->GetComponentInChildren<kitchen::CustomerController>(true);
}

struct Frame {
    double wall = 0.0, cpu = 0.0;
};

// One frame whose work is a rebuild of the line.
Frame RebuildFrame(kitchen::CustomerController* line) {
    const Clock::time_point start = Clock::now();
    const double cpu = CpuSeconds();
    line->DestroyAllCustomers();
    line->CheckCurrentDayCustomers();
    engine::Engine::Step();
    return {std::chrono::duration<double>(Clock::now() - start).count(), CpuSeconds() - cpu};
}

void BM_QueueRebuildFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Frame cold, warm;
    size_t customers = 0;
    for (auto _ : state) {
        kitchen::CustomerController* line = Setup();
        const Frame first = RebuildFrame(line);
        cold.wall = std::max(cold.wall, first.wall);
        cold.cpu = std::max(cold.cpu, first.cpu);
        for (int i = 0; i < 10; ++i) {
            const Frame f = RebuildFrame(line);
            warm.wall = std::max(warm.wall, f.wall);
            warm.cpu = std::max(warm.cpu, f.cpu);
        }
        customers = line->CustomersQueue().size();
        engine::Engine::Reset();
    }
    engine::Log::SetEcho(true);
    state.counters["customers"] = static_cast<double>(customers);
    state.counters["worst_frame_of_budget"] = warm.wall / kFrameBudgetSeconds;
    state.counters["worst_frame_cpu_of_budget"] = warm.cpu / kFrameBudgetSeconds;
    state.counters["cold_frame_of_budget"] = cold.wall / kFrameBudgetSeconds;
    state.counters["cold_frame_cpu_of_budget"] = cold.cpu / kFrameBudgetSeconds;
}
BENCHMARK(BM_QueueRebuildFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
