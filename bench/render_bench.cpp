// The window renderer's own cost per frame (walking the scene and the UI
// into a draw list and laying out the labels; with a display also issuing
// the draw calls, without the rasteriser's work) beside the game's
// headless frame, on a busy kitchen (a table of ingredients falling onto a
// board, their cut effects, the interface root and a HUD of panels and
// labels) and on the busiest stage built, the fridge, reached through the
// game's own boot. Reports the ratios; the goal is 0.5 or less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/scenes.h"
#include "content/stage_drivers.h"
#include "core/boot/game_links.h"
#include "core/config/plovix_game_config.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "engine/core/find_objects.h"
#include "engine/core/scene.h"
#include "engine/sdk/plovix.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "tests/support/game_boot.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "engine/window/internal/gl_renderer.h"
#include "engine/window/window.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kFrames = 60;
const char* const kTypes[] = {"Tomato", "Banana", "Onion", "Carrot", "Cheese", "Strawberry", "Orange", "Eggplant"};

engine::RectTransform* Place(GameObject& go, const Vector2& position, const Vector2& size) {
    auto* rt = go.AddComponent<engine::RectTransform>();
    rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

void BuildKitchen() {
    engine::Engine::Reset();
    kitchen::content::RegisterAll();
    engine::Instantiate(engine::Assets::Load<GameObject>(kitchen::content::kGuiRootPath));
    GameObject* camera = GameObject::Create("Camera");
    camera->GetTransform()->SetPosition(Vector3(0.0f, 6.0f, -7.0f));
    camera->GetTransform()->SetRotation(engine::Quaternion(glm::radians(Vector3(40.0f, 0.0f, 0.0f))));
    camera->AddComponent<engine::Camera>()->isMainCamera = true;
    auto* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    GameObject* table = GameObject::Create("Table");
    table->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box(Vector3(8.0f, 0.5f, 6.0f)));
    table->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Standard", "Wood"));
    table->AddComponent<engine::BoxCollider>()->SetSize(Vector3(8.0f, 0.5f, 6.0f));
    for (int i = 0; i < 48; ++i) {
        GameObject* piece = engine::Instantiate(
            engine::Assets::Load<GameObject>(std::string("Ingredients/") + kTypes[i % std::size(kTypes)]));
        if (piece) piece->GetTransform()->SetPosition(Vector3((i % 8) - 3.5f, 1.0f + (i / 8) * 0.8f, (i % 5) - 2.0f));
    }
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<engine::RectTransform>();
    hud->AddComponent<engine::Canvas>()->sortingOrder = 5;
    for (int i = 0; i < 40; ++i) {
        GameObject* panel = GameObject::Create("Panel", hud->GetTransform());
        Place(*panel, Vector2(20.0f + (i % 8) * 120.0f, 40.0f + (i / 8) * 150.0f), Vector2(100.0f, 60.0f));
        panel->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Create("Panel", nullptr, engine::Rect{0, 0, 64, 64}));
        if (i % 2 == 0) {
            GameObject* label = GameObject::Create("Label", panel->GetTransform());
            Place(*label, Vector2(0.0f), Vector2(100.0f, 60.0f));
            label->AddComponent<engine::Text>()->SetText("Coins " + std::to_string(i * 25));
        }
    }
    engine::Engine::Step(5);
}

// The game booted as it starts, played by the autoplayer up to a level that
// opens at the fridge, then left standing there: the fridge open with its
// pages of ingredients, the ribbon and the game screen.
kitchen::FridgeLevelStage* RunningFridge() {
    auto* director = engine::FindObjectOfType<kitchen::Restaurant>();
    kitchen::Level* level = director ? director->Current() : nullptr;
    kitchen::LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
    auto* fridge = dynamic_cast<kitchen::FridgeLevelStage*>(stage);
    return fridge && fridge->CurrentState().Value() == kitchen::LevelBehaviourState::Started ? fridge : nullptr;
}

bool StandAtTheFridge() {
    if (RunningFridge()) return true;
    engine::Engine::Reset();
    kitchen::InstallGameLinks();
    kitchen::testing::BootGame();
    auto* player = engine::GameObject::Create("Autoplayer");
    engine::DontDestroyOnLoad(player);
    player->AddComponent<kitchen::Autoplayer>()->levels = 5;
    if (!engine::Engine::RunUntil([] { return RunningFridge() != nullptr; }, 20000)) return false;
    // Nobody plays on: the fridge stays open.
    engine::DestroyImmediate(player);
    engine::Engine::Step(30);
    return RunningFridge() != nullptr;
}

struct Totals {
    double walk = 0.0, frame = 0.0;
};

// Plays kFrames frames of the kitchen per iteration, timing the game's step
// and the renderer's part (render) apart.
void TimeAgainstFrame(benchmark::State& state, Totals& totals, const std::function<bool()>& setUp,
                      const std::function<size_t(engine::DrawList&)>& render) {
    using Clock = std::chrono::steady_clock;
    engine::DrawList list;
    double walk = 0.0, frame = 0.0;
    size_t uiDraws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!setUp()) {
            state.SkipWithError("the scene cannot be set up");
            return;
        }
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            const auto t0 = Clock::now();
            engine::Engine::Step();
            const auto t1 = Clock::now();
            engine::BuildDrawList(list);
            uiDraws = render(list);
            const auto t2 = Clock::now();
            frame += std::chrono::duration<double>(t1 - t0).count();
            walk += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["meshes_drawn"] = static_cast<double>(list.passes.empty() ? 0 : list.passes[0].opaque.size());
    state.counters["ui_draws"] = static_cast<double>(uiDraws);
    state.counters["renderer_us_per_frame"] = walk / frames * 1e6;
    state.counters["game_us_per_frame"] = frame / frames * 1e6;
    state.counters["ratio"] = walk / frame;
    totals.walk += walk;
    totals.frame += frame;
}

const std::function<bool()> kScenes[] = {
    [] {
        BuildKitchen();
        return true;
    },
    StandAtTheFridge,
};
const char* const kSceneNames[] = {"busy kitchen", "fridge stage"};
Totals g_walk[2], g_issue[2];

// Walking the world into a draw list and laying out the labels: no display needed.
void BM_RendererWalkAgainstFrame(benchmark::State& state) {
    const auto scene = static_cast<size_t>(state.range(0));
    state.SetLabel(kSceneNames[scene]);
    engine::detail::GlRenderer renderer;  // only its label layout runs: no context is needed
    renderer.GetFont().Load(engine::detail::kUIFontPath);
    std::vector<engine::DrawList::UIVertex> vertices;
    std::vector<engine::DrawList::UIDraw> draws;
    TimeAgainstFrame(state, g_walk[scene], kScenes[scene], [&](engine::DrawList& list) {
        renderer.LayoutLabels(list, vertices, draws);
        benchmark::DoNotOptimize(vertices.data());
        return draws.size();
    });
}
BENCHMARK(BM_RendererWalkAgainstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The walk and every draw call issued to OpenGL, through Mesa's no-op
// driver (unless GALLIUM_NOOP is set otherwise) into a one-pixel frame: the
// calls are checked and recorded as by any driver, and nothing is shaded or
// filled. Needs a display.
void BM_RendererIssueAgainstFrame(benchmark::State& state) {
    const auto scene = static_cast<size_t>(state.range(0));
    state.SetLabel(kSceneNames[scene]);
    setenv("GALLIUM_NOOP", "1", 0);
    std::string why;
    engine::Window window;
    engine::Window::Options options;
    options.vsync = false;
    if (!engine::Window::DisplayAvailable(&why) || !window.Open(options, &why)) {
        state.SkipWithError(("no display: " + why).c_str());
        return;
    }
    engine::detail::GlRenderer renderer;
    if (!renderer.Init()) {
        state.SkipWithError("the renderer's shaders do not build");
        return;
    }
    TimeAgainstFrame(state, g_issue[scene], kScenes[scene], [&](engine::DrawList& list) {
        renderer.Draw(list, 1, 1);
        return list.ui.size();
    });
}
BENCHMARK(BM_RendererIssueAgainstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::Log::SetEcho(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto report = [](const char* what, const char* scene, const Totals& t) {
        if (t.frame <= 0.0) return;
        const double ratio = t.walk / t.frame;
        std::printf("renderer %s over game frame, %s: %.3f (goal 0.5)%s\n", what, scene, ratio,
                    ratio <= 0.5 ? "" : " EXCEEDED");
    };
    for (size_t scene = 0; scene < std::size(kSceneNames); ++scene) {
        report("walk", kSceneNames[scene], g_walk[scene]);
        report("walk and draw calls", kSceneNames[scene], g_issue[scene]);
    }
    return 0;
}
