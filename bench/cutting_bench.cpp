// The cutting board with a full board of ingredients, chopped by the
// autoplayer's driver through touches until the bar is full and scraped
// off: its costliest frame as a share of the 16.7 ms a phone has for a frame
// at 60 fps (the goal is 1/16 or less). The frame that cuts, the one that
// spawns and the one that batches the pieces all fall in the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <time.h>

#include "content/register_all.h"
#include "content/stage_drivers.h"
#include "content/ui_templates.h"
#include "core/boot/game_links.h"
#include "core/camera/camera_controller.h"
#include "core/game_screen/game_screen.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level.h"
#include "core/player/player_controller.h"
#include "core/recipes/recipe_new.h"
#include "core/recipes/stages/cutting_board_recipe_stage.h"
#include "core/settings/game_settings.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/prefs/memory_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"

namespace {

using namespace kitchen;
using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

// Plays one cutting board stage per iteration and measures the processor time of each engine frame
// while the driver works. PlayOneBoard builds the camera, player, interface and level by hand
// instead of loading a scene, starts the driver as a coroutine once the stage has started, and
// returns the figures as a Run. The benchmark keeps the whole Run with the costliest frame, so the
// counters it reports all describe the same board.
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Counts only the time this thread spends on the processor, so waiting and other programs stay out
// of the figures.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Adds nothing of its own: the driver's coroutine needs a component to run on.
class DriverHost : public engine::Component {};

struct Run {
    double worstFrameCpuSeconds = 0.0;
    double totalCpuSeconds = 0.0;
    int frames = 0;
    int pieces = 0;
    // The stage state's enum value as an int, because benchmark counters hold plain numbers.
    int worstFrameState = 0;
};

// Seven ingredients, the most a board takes, spawned and chopped to the top tier.
Run PlayOneBoard() {
    // Each board starts from a reset engine, and preferences live in memory, so no run reads or
    // changes saved ones.
    engine::Engine::Reset();
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::MemoryPrefsStorage>());
    InstallGameLinks();
    content::RegisterAll();
    RegisterAllStageDrivers();
    GameSettings::Instance()->finishCuttingOnMaxProgress = true;

    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<CameraController>();
    auto* view = cameraObject->AddComponent<engine::Camera>();
    view->isMainCamera = true;
    camera->currentCamera = view;
    camera->rootCameraTransform = cameraObject->GetTransform();
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
    engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kGuiRootPath));
    GUIManager::ShowScreen(CustomUI::ScreenType::GameScreen, nullptr, nullptr);
    // One frame runs before the screen is looked up, so the interface just created has been
    // through its start.
    engine::Engine::Step();
    // Still holds null when the screen begins to follow it; the level is put in further down.
    engine::ReactiveProperty<Level*> current{nullptr};
    if (auto* screen = engine::FindObjectOfType<GameScreen>()) screen->FollowLevel(current);

    auto cut = std::make_shared<CuttingBoardRecipeStage>();
    cut->SetSpawnObjects(true);
    // 3 + 2 + 2 gives the seven ingredients.
    cut->ingredientsInfos = {{IngredientType::Tomato, 3}, {IngredientType::Potato, 2}, {IngredientType::Papaya, 2}};
    cut->cuttingProgressInfos = {{1.0f, 10, 0.3f}, {1.5f, 20, 0.1f}, {2.0f, 30, 0.0f}};
    auto recipe = std::make_shared<RecipeNew>();
    recipe->stages = {cut};
    recipe->unlockIngredient = IngredientType::Cheese;
    Level* level = engine::Instantiate(engine::Assets::Load<engine::GameObject>("Levels/Level_0"))->GetComponent<Level>();
    // The level gets its recipe, camera and player first, is then announced through current, and
    // starts last, so followers hear of a level that is set up but not yet running.
    level->InitializeLevel(recipe, camera, player);
    current.SetValue(level);
    level->StartLevel();

    Run run;
    LevelStage* first = nullptr;
    level->TyrGetLevelStage(0, first);
    // A missing stage or one of another type gives null here; the loop is then skipped and the
    // figures stay zero.
    engine::Ref<CuttingBoardLevelStage> stage(dynamic_cast<CuttingBoardLevelStage*>(first));
    AutoplayFinger finger;
    std::unique_ptr<StageDriver> driver = StageDrivers::Make(LevelStageType::CuttingBoardStage);
    bool driving = false;
    // At most 60 * 90 = 5400 frames, so a stage that never finishes cannot hang the benchmark.
    for (int frame = 0; frame < 60 * 90 && stage; ++frame) {
        // The driver may start only once the stage has; the flag keeps it from being started again
        // on later frames.
        if (!driving && stage->CurrentState().Value() == LevelBehaviourState::Started && driver) {
            engine::GameObject::Create("Autoplayer")->AddComponent<DriverHost>()->StartCoroutine(
                driver->Play(*stage, finger));
            driving = true;
        }
        // The frames of play: the board full, the knife in hand, until the
        // board has been scraped.
        const bool playing = driving && stage->CurrentStageState().Value() != State::SpawnObjects;
        // Only Step lies between the two readings. Whether the frame counts was decided before it,
        // so the frame that leaves SpawnObjects is not measured.
        const double before = CpuSeconds();
        engine::Engine::Step();
        const double spent = CpuSeconds() - before;
        if (!playing) continue;
        if (spent > run.worstFrameCpuSeconds) {
            run.worstFrameCpuSeconds = spent;
            // Read after the step, so this is the state the costliest frame ended in.
            run.worstFrameState = static_cast<int>(stage->CurrentStageState().Value());
        }
        run.totalCpuSeconds += spent;
        ++run.frames;
        // The frame that ends the stage is already counted when the loop leaves.
        if (stage->CurrentState().Value() != LevelBehaviourState::Started && driving) break;
    }
    for (Cuttable* c : CuttablesController::Cuttables()) run.pieces += c->IsPart() ? 1 : 0;
    return run;
}

void BM_CuttingBoardFullOfPieces(benchmark::State& state) {
    // Keeps log output from adding to the measured frames.
    engine::Log::SetEcho(false);
    Run worst;
    for (auto _ : state) {
        const Run run = PlayOneBoard();
        // With >= the first run always replaces the empty Run, even if its worst time is 0.
        if (run.worstFrameCpuSeconds >= worst.worstFrameCpuSeconds) worst = run;
    }
    state.counters["worst_frame_cpu_ms"] = worst.worstFrameCpuSeconds * 1000.0;
    // 1 means the whole 16.7 ms; a worst frame of about 1.04 ms gives 0.0625, the goal of 1/16.
    state.counters["worst_frame_of_budget"] = worst.worstFrameCpuSeconds / kFrameBudgetSeconds;
    state.counters["mean_frame_of_budget"] =
        worst.frames > 0 ? worst.totalCpuSeconds / worst.frames / kFrameBudgetSeconds : 0.0;
    state.counters["pieces"] = worst.pieces;
    state.counters["frames"] = worst.frames;
    state.counters["worst_frame_stage_state"] = worst.worstFrameState;
}
// Three boards, a fixed number. The time the library reports covers the setup too, while the frame
// counters cover only the frames of play.
BENCHMARK(BM_CuttingBoardFullOfPieces)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
