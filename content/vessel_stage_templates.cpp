/*
 * Registers builders under string paths for plates, bowls, trays and the passive vessel stages,
 * and adds the matching overlays to the game screen. The tableware builders draw their colours
 * from one constant table, so a look changes there and not in the lambdas. The plate, bowl, pie
 * plate and waffle plate stages share one template that adds the stage component, dresses it and
 * places its vessel; the glass and clean stages are built by hand because they need other parts.
 * Registration and the overlay step are separate calls and share no state.
 */
#include "content/vessel_stage_templates.h"

#include <string>

#include "content/stage_templates.h"
#include "content/tableware_templates.h"
#include "core/game_screen/game_screen.h"
#include "core/tableware/tray.h"
#include "stations/serving/vessels/ui_passive_level_stages.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "stations/serving/vessels/clean_level_stage.h"
#include "stations/serving/vessels/glass_level_stage.h"
#include "stations/serving/vessels/shop_vessel_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The vessels stand halfway across the stage, so their home points move along when kStageWidth
// changes.
constexpr float kMiddle = kStageWidth * 0.5f;

// Where the vessel waits, where a carry bends, and how long a carry takes.
void DressVesselStage(VesselLevelStage& stage) {
    // The carry bends at the stage's far edge and 2.5 up, half a stage width beyond the home point
    // at kMiddle.
    DressStage(stage);
    stage.additionalTranslateTransform = StagePoint(*stage.GetGameObject(), "CarryBend", {kStageWidth, 2.5f, 0.0f});
    stage.translateSettings.duration = 1.2f;
}

// Each stage type names its home field differently, so the caller passes a pointer to that member
// and one function can fill any of them. Stage must derive from VesselLevelStage for
// DressVesselStage to accept it.
template <class Stage>
Stage* ShopVesselStage(GameObject& root, engine::Ref<engine::Transform> Stage::*home) {
    auto* stage = root.AddComponent<Stage>();
    DressVesselStage(*stage);
    stage->*home = StagePoint(root, "VesselHome", {kMiddle, 0.0f, 0.0f});
    return stage;
}

// The key becomes part of the template path. The plate colour serves four pieces of tableware, the
// tray colour just the tray.
struct Look {
    const char* key;
    Color plate;
    Color tray;
};

const Look kLooks[] = {
    {"classic", {0.96f, 0.96f, 0.93f, 1.0f}, {0.72f, 0.5f, 0.3f, 1.0f}},
    {"porcelain", {0.85f, 0.92f, 1.0f, 1.0f}, {0.3f, 0.45f, 0.7f, 1.0f}},
};

// The root's origin lies at the board's underside: the board is raised by half its thickness,
// 0.03, so its top comes to 0.06, which is where the Tableware point is put.
void BuildTray(GameObject& root, const Color& color) {
    auto* tray = root.AddComponent<Tray>();
    constexpr float thickness = 0.06f;
    GameObject* board = GameObject::Create("Board", root.GetTransform());
    board->GetTransform()->SetLocalPosition({0.0f, thickness * 0.5f, 0.0f});
    board->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Box({2.6f, thickness, 2.0f}, "tray"));
    auto* material = engine::Material::Create("Standard", "tray");
    material->SetColor(color);
    board->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    tray->tablewareTransform = StagePoint(root, "Tableware", {0.0f, thickness, 0.0f});
}

// Registers five pieces for each look, ten in all, under paths such as
// "tableware/classic_pie_plate".
void RegisterTableware() {
    for (const Look& look : kLooks) {
        const std::string key = look.key;
        // The lambdas copy this pointer and outlive the loop. It stays valid because kLooks has
        // static storage; capturing l by reference would leave them with a dead local.
        const Look* l = &look;
        engine::Assets::RegisterTemplate("tableware/" + key + "_plate", [l](GameObject& root) {
            BuildPlate(root, Vector3(1.6f, 0.12f, 1.6f), l->plate);
        });
        // Bowls use the same builder as plates and differ by size alone, 0.5 high against 0.12.
        engine::Assets::RegisterTemplate("tableware/" + key + "_bowl", [l](GameObject& root) {
            BuildPlate(root, Vector3(1.3f, 0.5f, 1.3f), l->plate);
        });
        engine::Assets::RegisterTemplate("tableware/" + key + "_pie_plate", [l](GameObject& root) {
            BuildPlate(root, Vector3(1.5f, 0.2f, 1.5f), l->plate);
        });
        engine::Assets::RegisterTemplate("tableware/" + key + "_waffle_plate", [l](GameObject& root) {
            BuildPlate(root, Vector3(1.8f, 0.08f, 1.4f), l->plate);
        });
        engine::Assets::RegisterTemplate("tableware/" + key + "_tray",
                                         [l](GameObject& root) { BuildTray(root, l->tray); });
    }
}

}  // namespace

void RegisterVesselStageTemplates() {
    RegisterTableware();
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::PlateStage), [](GameObject& root) {
        ShopVesselStage<PlateLevelStage>(root, &PlateLevelStage::plateTransform);
    });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Bowl), [](GameObject& root) {
        ShopVesselStage<BowlLevelStage>(root, &BowlLevelStage::bowlTransform);
    });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::PiePlate), [](GameObject& root) {
        ShopVesselStage<PiePlateLevelStage>(root, &PiePlateLevelStage::piePlateTransform);
    });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::WafflePlate), [](GameObject& root) {
        ShopVesselStage<WafflePlateLevelStage>(root, &WafflePlateLevelStage::wafflePlateTransform);
    });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Glass), [](GameObject& root) {
        auto* stage = root.AddComponent<GlassLevelStage>();
        DressVesselStage(*stage);
        // The glass stage carries its own glass as a child. If there is none, the glass and
        // container fields stay unset, but the GlassHome point is still made.
        GameObject* glass = engine::Instantiate(engine::Assets::Load<GameObject>(kGlassPath), root.GetTransform());
        if (glass) {
            glass->GetTransform()->SetLocalPosition({kMiddle, 0.0f, 0.0f});
            stage->glass = glass->GetComponent<Glass>();
            // One Glass component fills both fields, so the stage's container and its glass are
            // the same object.
            stage->tablewareContainer = stage->glass.Get();
        }
        stage->glassTransform = StagePoint(root, "GlassHome", {kMiddle, 0.0f, 0.0f});
    });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Clean), [](GameObject& root) {
        auto* stage = root.AddComponent<CleanLevelStage>();
        // This stage gets just the common dressing: no carry bend and no carry duration are set on
        // it.
        DressStage(*stage);
        stage->prevTablewareContainerTransform = StagePoint(root, "PrevContainer", {kMiddle, 0.0f, 0.0f});
    });
}

}  // namespace kitchen::content

namespace kitchen::content {

namespace {

// Creates a child of the screen with the overlay component and appends it to the screen's list, so
// the order of calls is the order of the list.
template <class UI>
void AddUI(GameScreen& screen, const char* name) {
    GameObject* go = GameObject::Create(name, screen.GetTransform());
    screen.uiLevelStages.emplace_back(go->AddComponent<UI>());
}

}  // namespace

// Call it once for a screen, because each call appends six more overlays.
void AddVesselStageUIs(GameScreen& screen) {
    AddUI<UIPlateLevelStage>(screen, "UIPlateLevelStage");
    AddUI<UIBowlLevelStage>(screen, "UIBowlLevelStage");
    AddUI<UIPiePlateLevelStage>(screen, "UIPiePlateLevelStage");
    AddUI<UIWafflePlateLevelStage>(screen, "UIWafflePlateLevelStage");
    AddUI<UIGlassLevelStage>(screen, "UIGlassLevelStage");
    AddUI<UICleanLevelStage>(screen, "UICleanLevelStage");
}

}  // namespace kitchen::content
