// Costs of the engine core's hot paths: the frame pump per updated
// component, a routine resume and a reactive notification.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/rx.h"
#include "engine/tween/tweens.h"

namespace {

class Ticker : public engine::Component {
public:
    int64_t ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Looper : public engine::Component {
public:
    int64_t resumes = 0;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            ++resumes;
        }
    }
};

// Reports seconds per item (component, resume, ...) next to the frame time.
void PerItem(benchmark::State& state, const char* name, int64_t itemsPerIteration) {
    state.counters[name] = benchmark::Counter(static_cast<double>(itemsPerIteration),
                                              benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

// One frame with N objects, each with a trivial Update.
void BM_FramePumpPerComponent(benchmark::State& state) {
    engine::Engine::Reset();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    engine::Engine::Step();  // Start runs once, outside the measurement
    for (auto _ : state) engine::Engine::Step();
    PerItem(state, "s_per_component", n);
    engine::Engine::Reset();
}
BENCHMARK(BM_FramePumpPerComponent)->Arg(100)->Arg(1000)->Arg(10000);

// One frame with N routines waiting for the next frame.
void BM_RoutineResume(benchmark::State& state) {
    engine::Engine::Reset();
    const int n = static_cast<int>(state.range(0));
    auto* go = engine::GameObject::Create("looper");
    auto* looper = go->AddComponent<Looper>();
    for (int i = 0; i < n; ++i) looper->StartCoroutine(looper->Loop());
    for (auto _ : state) engine::Engine::Step();
    benchmark::DoNotOptimize(looper->resumes);
    PerItem(state, "s_per_resume", n);
    engine::Engine::Reset();
}
BENCHMARK(BM_RoutineResume)->Arg(1000);

// One frame with N every-frame streams.
void BM_EveryUpdateTick(benchmark::State& state) {
    engine::Engine::Reset();
    const int n = static_cast<int>(state.range(0));
    int64_t ticks = 0;
    for (int i = 0; i < n; ++i) engine::Rx::EveryUpdate().Subscribe([&ticks] { ++ticks; });
    for (auto _ : state) engine::Engine::Step();
    benchmark::DoNotOptimize(ticks);
    PerItem(state, "s_per_tick", n);
    engine::Engine::Reset();
}
BENCHMARK(BM_EveryUpdateTick)->Arg(1000);

// One changed value heard by N subscribers.
void BM_ReactiveNotification(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::ReactiveProperty<int> value(0);
    int64_t heard = 0;
    for (int i = 0; i < n; ++i) value.SubscribeChanges([&heard](const int& v) { heard += v; });
    int next = 0;
    for (auto _ : state) value.SetValue(++next);
    benchmark::DoNotOptimize(heard);
    PerItem(state, "s_per_notification", n);
}
BENCHMARK(BM_ReactiveNotification)->Arg(1)->Arg(10);

// One frame advancing N value tweens.
void BM_TweenUpdate(benchmark::State& state) {
    engine::Engine::Reset();
    const int n = static_cast<int>(state.range(0));
    float sink = 0.0f;
    for (int i = 0; i < n; ++i)
        engine::Tweens::To([] { return 0.0f; }, [&sink](float v) { sink += v; }, 1.0f, 1.0f).SetLoops(-1);
    for (auto _ : state) engine::Engine::Step();
    benchmark::DoNotOptimize(sink);
    PerItem(state, "s_per_tween", n);
    engine::Engine::Reset();
}
BENCHMARK(BM_TweenUpdate)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
