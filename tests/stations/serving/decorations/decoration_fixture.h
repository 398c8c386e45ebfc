/*
 * Builds a one-stage hot dish level in memory, so that decoration tests can play it through screen
 * touches. SetUp registers the templates by path, from the topping up to the stage; Offer makes
 * the recipe's lists of tools; Play joins the two into a running level and lets it settle.
 * ScreenOf then turns a decoration on the plate into the point a test has to press. Destroying the
 * level's game object is how a test clears the way for another Play.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/stage_templates.h"
#include "content/tableware_templates.h"
#include "core/camera/camera_controller.h"
#include "core/player/player_controller.h"
#include "core/recipes/recipe_new.h"
#include "core/settings/game_settings.h"
#include "core/tableware/plate.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "foundation/scene/game_layers.h"
#include "stations/serving/decorations/decoration_level_stages.h"
#include "stations/serving/decorations/food_decoration_with_object.h"
#include "tests/core/level/level_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen::testing {

// Where flying toppings land on the test dish.
class DishTop : public engine::Component, public IObjectDecorable {
public:
    engine::Transform* DecorationObjectTransform() const override { return GetTransform(); }
};

// A level of one hot dish decoration stage built here: its dish is a plate
// with a landing point, its tools are toppings of known ingredients (olives,
// greens and salt go with meat; cherry and blueberry do not), on a plate of
// three default slots and one premium slot, seen from the stage's camera.
class DecorationStageTest : public LevelTest {
protected:
    static constexpr const char* kStagePath = "test/decoration/hot_dish";
    static constexpr const char* kPlatePath = "test/decoration/plate";

    struct Tool {
        HotDishDecorationType type;
        IngredientType ingredient;
    };
    // Each tool here gets a template of its own in SetUp and an entry in the stage built by
    // BuildStage, so a new row is enough to make a tool available to Offer.
    static const std::vector<Tool>& Tools() {
        static const std::vector<Tool> tools = {
            {HotDishDecorationType::Olives, IngredientType::Olives},
            {HotDishDecorationType::Greens, IngredientType::Greens},
            {HotDishDecorationType::Salt, IngredientType::Salt},
            {HotDishDecorationType::Cherry, IngredientType::Cherry},
            {HotDishDecorationType::Blueberry, IngredientType::Blueberry},
            {HotDishDecorationType::Bacon, IngredientType::Bacon},
            // No ingredient, or one of no category: never suitable nor unsuitable.
            {HotDishDecorationType::Bow, IngredientType::None},
            {HotDishDecorationType::Sprinkles, IngredientType::Sprinkles},
            {HotDishDecorationType::Mints, IngredientType::Mints},
            {HotDishDecorationType::PotatoChips, IngredientType::PotatoChips},
        };
        return tools;
    }
    static std::string ToolPath(HotDishDecorationType type) { return "test/decoration/tool/" + EnumToString(type); }

    void SetUp() override {
        LevelTest::SetUp();
        content::RegisterAll();
        auto* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<CameraController>();
        camera->currentCamera = cameraObject->AddComponent<engine::Camera>();
        player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        // The topping comes first because each tool template loads it, and the stage template,
        // registered last, loads the plate and all the tools.
        engine::Assets::RegisterTemplate("test/decoration/topping", BuildTopping);
        for (const Tool& tool : Tools())
            engine::Assets::RegisterTemplate(ToolPath(tool.type), [tool](engine::GameObject& root) {
                auto* t = root.AddComponent<FoodDecorationWithObject>();
                t->ingredientType = tool.ingredient;
                t->decorationObjectTemplate = engine::Assets::Load<FoodDecorationObject>("test/decoration/topping");
                // Half a second of flight is 30 frames; tests that wait for a tool to become ready
                // count on it, for example with 31 steps after the pick.
                t->flyAnimation.duration = 0.5f;
                t->flyAnimation.intermediatePointDatas = {{3.0f, 0.2f}, {3.0f, 0.8f}};
            });
        engine::Assets::RegisterTemplate(kPlatePath, BuildPlate);
        engine::Assets::RegisterTemplate(kStagePath, BuildStage);
        // Defaults for a player past the tutorial; a test that needs another level number, desk or
        // gesture sets it before calling Play.
        StatisticsManager::Instance()->WasDecorationTutorialShown() = true;
        StatisticsManager::Instance()->CurrentLevelNumber() = 5;
        GameSettings::Instance()->decorationDeskType = DecorationDeskType::ThreeDefaultOnePremium;
        GameSettings::Instance()->decorationSelectionType = DecorationSelectionType::DownAndUp;
    }

    static void BuildTopping(engine::GameObject& root) {
        auto* object = root.AddComponent<FoodDecorationObject>();
        object->spawnTransformData.scale = engine::Vector3(0.5f);
        root.SetLayer(engine::LayerMask::NameToLayer(GameLayers::OBSTACLE));
        root.AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.6f));
    }

    static void BuildPlate(engine::GameObject& root) {
        auto* plate = root.AddComponent<DecorationObjectsPlate>();
        plate->objectsParent = root.GetTransform();
        // Extents are half sizes: the default slots reach 1.5 to each side of their area's centre,
        // and the premium area runs from 2 to 3 along x, which is 2.5 plus or minus 0.5.
        plate->objectsAreaBounds.extents = {1.5f, 0.0f, 0.0f};
        plate->premiumObjectsAreaBounds.center = {2.5f, 0.0f, 0.0f};
        plate->premiumObjectsAreaBounds.extents = {0.5f, 0.0f, 0.0f};
        plate->showAnimation = engine::GameObject::Create("Slide", root.GetTransform())
                                   ->AddComponent<MTweens::MTweenAnimation>();
        // 0.3 s is 18 frames, so the plate has finished sliding in well within the 90 frames Play
        // waits.
        plate->showAnimation->duration = 0.3f;
        engine::GameObject* effect = engine::GameObject::Create("PremiumEffect", root.GetTransform());
        // Tests read whether this object is active to tell if the premium tool is still locked.
        plate->premiumEffect = effect;
    }

    static void BuildStage(engine::GameObject& root) {
        auto* stage = root.AddComponent<HotDishDecorationLevelStage>();
        content::DressStage(*stage);
        stage->tableParent = nullptr;
        // The qualified path is the game's dish; the plain kPlatePath a few lines below is this
        // class's plate of toppings.
        engine::GameObject* dish =
            engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kPlatePath), root.GetTransform());
        dish->GetTransform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
        engine::GameObject::Create("Top", dish->GetTransform())->AddComponent<DishTop>();
        stage->tablewareContainer = dish->GetComponent<Plate>();
        stage->plateParent = content::StagePoint(root, "PlateParent", {4.0f, 0.3f, -2.0f});
        stage->decorationDeskInfos.push_back(
            {DecorationDeskType::ThreeDefaultOnePremium, engine::Assets::Load<DecorationObjectsPlate>(kPlatePath)});
        for (const Tool& tool : Tools())
            stage->decorationInfos.push_back({tool.type, engine::Assets::Load<BaseDecoration>(ToolPath(tool.type))});
    }

    static std::shared_ptr<HotDishDecorationRecipeStage> Offer(std::vector<HotDishDecorationType> defaults,
                                                              std::vector<HotDishDecorationType> premiums) {
        auto stage = std::make_shared<HotDishDecorationRecipeStage>();
        stage->randomDecorationTypes = std::move(defaults);
        stage->randomPremiumDecorationTypes = std::move(premiums);
        return stage;
    }

    // Builds the level around the recipe stage, with the ingredients the
    // dish used so far, and starts it; false when the stage did not start.
    HotDishDecorationLevelStage* Play(std::shared_ptr<IRecipeStage> recipeStage,
                                      std::vector<IngredientType> used = {IngredientType::Steak}) {
        auto recipe = std::make_shared<RecipeNew>();
        recipe->stages = {std::move(recipeStage)};
        level = engine::GameObject::Create("Level")->AddComponent<Level>();
        level->levelStageInfos = {Info(LevelStageType::HotDishDecoration, kStagePath)};
        level->ratingController = ratings.get();
        level->InitializeLevel(recipe, camera, player);
        // Added once the level is set up and before it starts, so that the stage can already judge
        // which tools suit the dish when it begins.
        ratings->AddUsedIngredients(used);
        LevelStage* first = nullptr;
        level->TyrGetLevelStage(0, first);
        // A null first stage and one of another kind both end here, since the cast gives null for
        // either; the level is then left unstarted.
        auto* stage = dynamic_cast<HotDishDecorationLevelStage*>(first);
        if (!stage) return nullptr;
        // Sets the camera to the stage's view before the start, because ScreenOf projects through
        // that same camera.
        stage->SetInitialCameraTransform();
        level->StartLevel();
        Steps(90);
        return stage;
    }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }

    // Valid only for a decoration that has its object on the plate, and only while the camera
    // stands still, since the point is worked out at the call. The depth that WorldToScreenPoint
    // leaves in z is dropped, because pointer positions are flat and tests compare them by
    // distance.
    engine::Vector3 ScreenOf(const BaseDecoration* decoration) const {
        engine::Transform* t = decoration->DecorationPlateObject()->Transform();
        engine::Vector3 p = camera->CurrentCamera()->WorldToScreenPoint(t->GetPosition());
        p.z = 0.0f;
        return p;
    }
    static std::vector<IngredientType> Ingredients(const DecorationLevelStage& stage) {
        std::vector<IngredientType> out;
        for (const BaseDecoration* d : stage.Decorations()) out.push_back(d->IngredientType());
        return out;
    }

    // Filled in by SetUp, apart from level, which is null until Play. These are plain pointers to
    // components: each is valid while its game object lives, and a second Play replaces level
    // without destroying the old one.
    CameraController* camera = nullptr;
    PlayerController* player = nullptr;
    Level* level = nullptr;
};

}  // namespace kitchen::testing
