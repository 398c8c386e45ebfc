#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/fridge_templates.h"
#include "content/stage_templates.h"
#include "content/ingredient_templates.h"
#include "core/camera/camera_controller.h"
#include "core/player/player_controller.h"
#include "core/recipes/recipe_new.h"
#include "core/tableware/tableware_container.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "foundation/scene/trigger_handler.h"
#include "stations/ingredients/cuttables/cuttables_controller.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"
#include "tests/core/level/level_fixture.h"

namespace kitchen::testing {

// The board's container: it hands nothing on in these tests.
class TestBoard : public TablewareContainer {
public:
    void UnloadCookedObjects(ITablewareContainer* /*receiver*/, std::function<void()> onFinishCallback) override {
        if (onFinishCallback) onFinishCallback();
    }
};

// A level whose first stage is the fridge built from the game's own
// templates, followed by a stand-in cutting-board stage whose container
// carries kitchen scales. Touches set the pointer and reach the spawner
// through the player controller, as the game screen would hand them on.
class FridgeStageTest : public LevelTest {
protected:
    static constexpr const char* kBoardPath = "test/stages/board";

    void SetUp() override {
        LevelTest::SetUp();
        content::RegisterIngredientTemplates();
        content::RegisterFridgeTemplates();
        engine::Assets::RegisterTemplate(kBoardPath, BuildBoardStage);
        auto* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<CameraController>();
        camera->currentCamera = cameraObject->AddComponent<engine::Camera>();
        player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        // No special compartment unless a test asks for one.
        SpecialFridgeSettings::Instance()->isFridgeAvailable = false;
    }

    // A stage of a kind that takes what the fridge sends: a plate with
    // scales and the trigger that watches it.
    static void BuildBoardStage(engine::GameObject& root) {
        root.SetName("Board");
        auto* stage = root.AddComponent<TestStage>();
        stage->kind = LevelStageType::CuttingBoardStage;
        stage->width = 10.0f;
        stage->tableParent = engine::GameObject::Create("TableParent", root.GetTransform())->GetTransform();
        auto* board = engine::GameObject::Create("Scales", root.GetTransform());
        board->GetTransform()->SetLocalPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
        board->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(3.0f, 0.1f, 3.0f));
        auto* detect = engine::GameObject::Create("Detect", board->GetTransform());
        auto* zone = detect->AddComponent<engine::BoxCollider>();
        zone->SetIsTrigger(true);
        zone->SetCenter(engine::Vector3(0.0f, 0.6f, 0.0f));
        zone->SetSize(engine::Vector3(3.0f, 1.2f, 3.0f));
        auto* relay = detect->AddComponent<TriggerHandler>();
        detect->SetActive(false);
        auto* container = board->AddComponent<TestBoard>();
        container->detectObjectsTriggerHandler = relay;
        auto* scales = board->AddComponent<KitchenScalesContainer>();
        scales->ingredientsTargetAreaBounds.center = engine::Vector3(0.0f, 0.8f, 0.0f);
        scales->ingredientsTargetAreaBounds.extents = engine::Vector3(1.0f, 0.3f, 1.0f);
        stage->tablewareContainer = container;
    }

    // Pages of compartments of the given types, four 1x1 cells to a row.
    static std::shared_ptr<FridgeRecipeStageNew> Pages(const std::vector<std::vector<IngredientType>>& pages) {
        auto fridge = std::make_shared<FridgeRecipeStageNew>();
        fridge->currentLevelStageType = LevelStageType::Fridge;
        for (const auto& types : pages) {
            std::vector<FridgeContainerData> page;
            for (size_t i = 0; i < types.size(); ++i)
                page.push_back({FridgeContainerKind(types[i], {1, 1}), int(i % 4), int(i / 4)});
            fridge->fridgeContainersDatas.push_back(page);
        }
        return fridge;
    }

    // Builds and initialises the level: the fridge, then the board.
    void BuildLevel(std::shared_ptr<FridgeRecipeStageNew> fridge, std::vector<RecipeIngredientInfo> infos,
                    std::vector<IngredientCountInfo> tiers) {
        recipe = std::make_shared<RecipeNew>();
        recipe->stages = {fridge, std::make_shared<KindRecipeStage>(LevelStageType::CuttingBoardStage)};
        recipe->ingredientInfos = std::move(infos);
        recipe->ingredientCountInfos = std::move(tiers);
        recipe->correctIngredientMissPenalty = 0.1f;
        recipe->incorrectIngredientPenalty = 0.2f;
        level = engine::GameObject::Create("Level")->AddComponent<Level>();
        level->levelStageInfos = {Info(LevelStageType::Fridge, content::StagePath(LevelStageType::Fridge)),
                                  Info(LevelStageType::CuttingBoardStage, kBoardPath)};
        level->ratingController = ratings.get();
        level->InitializeLevel(recipe, camera, player);
        LevelStage* first = nullptr;
        level->TyrGetLevelStage(0, first);
        stage = dynamic_cast<FridgeLevelStage*>(first);
        ASSERT_NE(stage, nullptr);
        stage->SetInitialCameraTransform();
    }

    void StartLevel() {
        level->StartLevel();
        Steps(2);
        ASSERT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
    }

    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }

    engine::Vector2 ScreenOf(const engine::Vector3& world) const {
        const engine::Vector3 s = camera->CurrentCamera()->WorldToScreenPoint(world);
        return engine::Vector2(s.x, s.y);
    }

    // A press at a, a move to b, and a release there, handed to the player
    // controller as the game screen relays them.
    void Gesture(const engine::Vector2& a, const engine::Vector2& b) {
        engine::Input::TouchDown(0, a);
        engine::Engine::Step();
        player->PointerDown(engine::Vector3(a, 0.0f));
        if (b != a) {
            engine::Input::TouchMove(0, b);
            engine::Engine::Step();
            player->PointerDrag(engine::Vector3(b, 0.0f));
        }
        engine::Input::TouchUp(0);
        engine::Engine::Step();
        player->PointerUp(engine::Vector3(b, 0.0f));
    }
    void Tap(const engine::Vector3& world) {
        const engine::Vector2 p = ScreenOf(world);
        Gesture(p, p);
    }

    // The compartments of a page holding ingredients of the type.
    std::vector<FridgeContainer*> Compartments(IngredientType type, int page = 0) const {
        std::vector<FridgeContainer*> found;
        const auto cells = stage->GetFridgeNew()->CreatedCells();
        if (page >= int(cells.size())) return found;
        for (BaseFridgeContainer* c : cells[size_t(page)]->AllContainers())
            if (auto* fc = dynamic_cast<FridgeContainer*>(c); fc && fc->IngredientType() == type) found.push_back(fc);
        return found;
    }
    // The centre of the compartment's tray, where a finger taps it.
    static engine::Vector3 TrayOf(const BaseFridgeContainer* c) {
        return c->GetTransform()->GetPosition() + engine::Vector3(0.0f, 0.2f, 0.0f);
    }

    IngredientsSpawnController* Spawner() const { return stage->ScalesSpawnController(); }

    CameraController* camera = nullptr;
    PlayerController* player = nullptr;
    std::shared_ptr<RecipeNew> recipe;
    Level* level = nullptr;
    FridgeLevelStage* stage = nullptr;
};

}  // namespace kitchen::testing
