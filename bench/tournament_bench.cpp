// The frame in which the bronze podium wakes, against the 16.7 ms a phone has
// for a frame at 60 fps: twenty cooks ranked, named and dressed (nineteen
// rivals from their seeds and a copy of the player's cook) and stood in
// their row, in that one frame. Cold is the first podium of a run, which
// also builds the templates; warm is every later one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include <time.h>

#include "content/customer_art.h"
#include "content/register_all.h"
#include "core/boot/game_links.h"
#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/memory_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "foundation/utilities/date_time.h"
#include "world/customers/cook_controller.h"
#include "world/tournament/tournament_hub_scene.h"
#include "world/tournament/tournament_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Only what the podium asks of the restaurant: the player's cook.
class CookOnlyRestaurant : public engine::Component, public kitchen::IRestaurant {
public:
    void ShowNewCustomer() override {}
    kitchen::CookController* PlayerCookController() const override { return cooks.Get(); }
    engine::Ref<kitchen::CookController> cooks;
};

engine::Transform* Setup() {
    engine::Engine::Reset();
    engine::PlayerPrefs::SetDataDirectory(std::filesystem::temp_directory_path() / "kitchen-bench-tournament");
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::MemoryPrefsStorage>());
    kitchen::InstallGameLinks();
    kitchen::content::RegisterAll();
    kitchen::ShopManager::Instance();
    engine::GameObject* cookObject =
        engine::Instantiate(engine::Assets::Load<engine::GameObject>(kitchen::content::kCookControllerPath));
    engine::GameObject* restaurantObject = engine::GameObject::Create("Restaurant");
    auto* restaurant = restaurantObject->AddComponent<CookOnlyRestaurant>();
    restaurant->cooks = cookObject->GetComponent<kitchen::CookController>();
    engine::GameObject* game = engine::GameObject::Create("GameManager");
    game->SetActive(false);
    game->AddComponent<kitchen::GameManager>()->restaurant = restaurant;
    game->SetActive(true);
    kitchen::TournamentManager::Instance()->Initialize();
    engine::Engine::Step();
    return engine::GameObject::Create("Tournament")->GetTransform();
}

struct Frame {
    double wall = 0.0, cpu = 0.0;
};

// Kept out of line, so a profile can single out the measured work.
__attribute__((noinline)) kitchen::TournamentHubScene* WakePodium(engine::Transform* anchor) {
    kitchen::TournamentHubScene* podium = nullptr;
    kitchen::TournamentManager::Instance()->SceneController().TryCreateScene(30, anchor, podium);
    engine::Engine::Step();
    return podium;
}

// One frame whose work is a podium waking: the last place is the bronze one.
Frame PodiumFrame(engine::Transform* anchor, size_t& cooks) {
    const Clock::time_point start = Clock::now();
    const double cpu = CpuSeconds();
    kitchen::TournamentHubScene* podium = WakePodium(anchor);
    const Frame frame{std::chrono::duration<double>(Clock::now() - start).count(), CpuSeconds() - cpu};
    cooks = podium ? podium->Cooks().size() : 0;
    if (podium) engine::Destroy(podium->GetGameObject());
    engine::Engine::Step();
    return frame;
}

void BM_BronzePodiumWakeFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // Inside the authored window, with the player last.
    kitchen::DateTime noon;
    kitchen::DateTime::TryCreate(2030, 5, 1, 12, 0, 0, kitchen::DateTimeKind::Utc, noon);
    kitchen::DateTime::SetClock(std::make_shared<kitchen::FixedDateTimeClock>(noon.Ticks(), 0));
    Frame cold, warm;
    size_t cooks = 0;
    for (auto _ : state) {
        engine::Transform* anchor = Setup();
        const Frame first = PodiumFrame(anchor, cooks);
        cold.wall = std::max(cold.wall, first.wall);
        cold.cpu = std::max(cold.cpu, first.cpu);
        for (int i = 0; i < 10; ++i) {
            const Frame f = PodiumFrame(anchor, cooks);
            warm.wall = std::max(warm.wall, f.wall);
            warm.cpu = std::max(warm.cpu, f.cpu);
        }
        engine::Engine::Reset();
    }
    kitchen::DateTime::SetClock(nullptr);
    engine::Log::SetEcho(true);
    state.counters["cooks"] = static_cast<double>(cooks);
    state.counters["worst_frame_of_budget"] = warm.wall / kFrameBudgetSeconds;
    state.counters["worst_frame_cpu_of_budget"] = warm.cpu / kFrameBudgetSeconds;
    state.counters["cold_frame_of_budget"] = cold.wall / kFrameBudgetSeconds;
    state.counters["cold_frame_cpu_of_budget"] = cold.cpu / kFrameBudgetSeconds;
}
BENCHMARK(BM_BronzePodiumWakeFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
