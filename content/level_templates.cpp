/*
 * Registers the templates a level is put together from: two counters for each kitchen look, the
 * ingredient batcher and the levels themselves. The counters come from one builder fed with a
 * look, a width and a role. The levels also share one builder, which fills a Level with its rating
 * settings, the batcher's template and one asset path per stage type. The batcher in turn loads
 * the baker registered with the ingredient templates, so those must be registered by the time it
 * is built.
 */
#include "content/level_templates.h"

#include "content/ingredient_templates.h"
#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "core/level/level.h"
#include "core/level/level_stage_rating_controller.h"
#include "core/level/table.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "stations/ingredients/optimization/ingredients_baker.h"
#include "stations/ingredients/optimization/ingredients_optimizer.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Tied to kCounterHeight because CreateKitchenView lowers the room's floor by that amount; the
// counters' feet then rest on it.
constexpr float kTableHeight = kCounterHeight;
constexpr float kTableDepth = 6.0f;

// The key goes into asset paths as well as mesh and material names, so it must be unique among the
// kitchens.
struct KitchenLook {
    const char* key;
    Color color;
};

// The registered builders keep references to these entries, so the array has to outlive the
// templates. Each entry added here yields two more table templates.
const KitchenLook kKitchens[] = {
    {"diner", {0.85f, 0.3f, 0.25f, 1.0f}},
    {"bistro", {0.55f, 0.4f, 0.3f, 1.0f}},
    {"seaside", {0.35f, 0.6f, 0.8f, 1.0f}},
    // The boss hub's own kitchen.
    {"boss", {0.3f, 0.2f, 0.38f, 1.0f}},
};

// A counter whose local origin is its left end along the row.
void BuildTable(GameObject& root, const KitchenLook& look, float width, const char* role) {
    root.AddComponent<Table>()->width = width;
    GameObject* top = GameObject::Create("Counter", root.GetTransform());
    // The box is centred on its own origin, so it is shifted by half its size. At width 10 its
    // centre is (5, -0.45, 0), and it covers x from 0 to 10 and y from -0.9 to 0.
    top->GetTransform()->SetLocalPosition(Vector3(width * 0.5f, -kTableHeight * 0.5f, 0.0f));
    const Vector3 size(width, kTableHeight, kTableDepth);
    top->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::MeshShapes::Box(size, std::string(look.key) + "_" + role + "_table"));
    auto* material = engine::Material::Create("Standard", std::string(look.key) + "_table");
    material->SetColor(look.color);
    top->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    top->AddComponent<engine::BoxCollider>()->SetSize(size);
    // A light worktop over the coloured cupboards, its top at the counter's.
    constexpr float worktop = 0.08f;
    // The worktop's centre sits at (0.9 - 0.08) / 2 + 0.001 = 0.411 above the counter's centre, so
    // its top is at 0.451 against the counter's 0.45. That extra 0.001 keeps the two faces from
    // flickering through each other. It also overhangs by 0.05 on each side.
    AddShape(*top, "Worktop", engine::MeshShapes::Box(Vector3(width + 0.1f, worktop, kTableDepth + 0.1f)),
             palette::kLightWood, Vector3(0.0f, (kTableHeight - worktop) * 0.5f + 0.001f, 0.0f));
}

void BuildLevel(GameObject& root) {
    auto* level = root.AddComponent<Level>();
    level->ratingController = engine::Assets::LoadSettings<LevelStageRatingController>("LevelStageRatingController");
    level->ingredientsOptimizerTemplate = engine::Assets::Load<GameObject>(kIngredientsOptimizerPath);
    for (LevelStageType type : {LevelStageType::Fridge, LevelStageType::CuttingBoardStage,
                                LevelStageType::FryingPanStage, LevelStageType::BlenderStage, LevelStageType::Dough,
                                LevelStageType::Baker,
                                LevelStageType::Wafflemaker,
                                LevelStageType::PlateStage, LevelStageType::Bowl,
                                LevelStageType::PiePlate, LevelStageType::WafflePlate, LevelStageType::Glass,
                                LevelStageType::Clean, LevelStageType::RotatingBall, LevelStageType::IceCream,
                                LevelStageType::Drink, LevelStageType::Skewer, LevelStageType::SkewerBreading,
                                LevelStageType::SkewerRoasting, LevelStageType::SkewerPlate,
                                LevelStageType::PopcornCooking, LevelStageType::PopcornServing,
                                LevelStageType::BeadSort, LevelStageType::HotDishDecoration,
                                LevelStageType::SaladDecoration, LevelStageType::PieDecoration,
                                LevelStageType::WaffleDecoration, LevelStageType::KebabDecoration,
                                LevelStageType::RotatingBallDecoration, LevelStageType::DrinkDecoration}) {
        // Only the path is stored and no stage is loaded here. A type missing from the list above
        // gets no entry in the level.
        Level::LevelStageInfo info;
        info.levelStageType = type;
        info.assetLink.assetPath = StagePath(type);
        level->levelStageInfos.push_back(info);
    }
}

}  // namespace

const std::vector<std::string>& LevelTemplatePaths() {
    static const std::vector<std::string> paths = {"Levels/Level_0", "Levels/Level_1", "Levels/Level_2"};
    return paths;
}

void RegisterLevelTemplates() {
    for (const KitchenLook& look : kKitchens) {
        const std::string key = look.key;
        // The lambda holds a reference to the array entry itself, since the loop variable is a
        // reference too; looping by value would leave it dangling. For "diner" the paths are
        // tables/diner_common_table and tables/diner_customer_table.
        engine::Assets::RegisterTemplate("tables/" + key + "_common_table",
                                         [&look](GameObject& root) { BuildTable(root, look, 10.0f, "common"); });
        engine::Assets::RegisterTemplate("tables/" + key + "_customer_table",
                                         [&look](GameObject& root) { BuildTable(root, look, 12.0f, "customer"); });
    }
    engine::Assets::RegisterTemplate(kIngredientsOptimizerPath, [](GameObject& root) {
        root.AddComponent<IngredientsOptimizer>()->ingredientsBakerTemplate =
            engine::Assets::Load<IngredientsBaker>(kIngredientsBakerPath);
    });
    for (const std::string& path : LevelTemplatePaths()) engine::Assets::RegisterTemplate(path, BuildLevel);
}

}  // namespace kitchen::content
