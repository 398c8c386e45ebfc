/*
 * Builds the two popcorn stages and the pieces they use: the cob with its kernels, the pan that
 * catches them, the peeler, the popcorn and its box. Registration ties each builder to a path, and
 * the stage builders load the popcorn and the box back by the same paths. In the cooking stage the
 * cob, pan and peeler are built first and stored on the stage, then the peeler's movement is laid
 * round the cob. The positions share one set of cob and pan constants.
 */
#include "content/popcorn_templates.h"

#include <cmath>
#include <string>

#include "content/kitchen_art.h"
#include "content/stage_overlay_art.h"
#include "content/stage_templates.h"
#include "content/tableware_templates.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/tweens/mtween_position.h"
#include "core/tableware/popcorn_box.h"
#include "stations/serving/popcorn/corn_frying_pan.h"
#include "stations/serving/popcorn/popcorn_cooking_level_stage.h"
#include "stations/serving/popcorn/popcorn_serving_level_stage.h"
#include "stations/serving/popcorn/ui_popcorn_cooking_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr const char* kPopcornPath = "Popcorn/Popcorn";
constexpr const char* kPopcornBoxPath = "Tableware/PopcornBox";
const Color kCornYellow{0.98f, 0.82f, 0.25f, 1.0f};
const Color kPopcornWhite{1.0f, 0.96f, 0.82f, 1.0f};
// The pan on the table, the cob hanging over it.
const Vector3 kPan{5.0f, 0.0f, 0.5f};
const Vector3 kCob{5.0f, 1.1f, 0.5f};
constexpr float kCobHalfHeight = 0.55f;
constexpr float kCobRadius = 0.2f;
// Has to exceed the peeler's reach of 0.14, or the end kernels would stay in touch when a stroke
// ends. The cob's top is at 1.65 and the peeler rises to 1.85, so its reach stops at 1.71, clear
// of the highest kernels, which end near 1.6.
constexpr float kPeelerOvershoot = 0.2f;

// The mesh must not be null, as its name is also given to the material. Each call makes a new
// material, so recolouring one object leaves the others alone.
void Solid(GameObject& go, engine::Mesh* mesh, const Color& color) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* material = engine::Material::Create("Standard", mesh->GetName());
    material->SetColor(color);
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

void BuildPopcorn(GameObject& root) {
    Solid(root, engine::MeshShapes::Ellipsoid({0.07f, 0.06f, 0.065f}, 8, 5, "popcorn"), kPopcornWhite);
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.06f);
    root.AddComponent<engine::Rigidbody>()->SetMass(0.05f);
}

// Forty kernels in eight rings round the cob, each a fixed trigger.
void BuildCorn(GameObject& root, PopcornCookingLevelStage& stage) {
    GameObject* cob = GameObject::Create("Corn", root.GetTransform());
    cob->GetTransform()->SetLocalPosition(kCob);
    auto* corn = cob->AddComponent<Corn>();
    AddShape(*cob, "Cob", engine::MeshShapes::Ellipsoid({kCobRadius, kCobHalfHeight, kCobRadius}, 12, 8, "corn_cob"),
             Color(0.85f, 0.78f, 0.45f, 1.0f), Vector3(0.0f));
    GameObject* kernels = GameObject::Create("Grains", cob->GetTransform());
    corn->grainsRoot = kernels->GetTransform();
    engine::Mesh* kernel = engine::MeshShapes::Ellipsoid(Vector3(0.055f), 6, 4, "corn_kernel");
    auto* material = engine::Material::Create("Standard", "corn_kernel");
    material->SetColor(kCornYellow);
    // Rings run from y = -0.44 to 0.44, about 0.126 apart, and odd rings are turned by 36 degrees,
    // half the 72 between kernels, to stagger them. At an end ring the radius is 0.2 * sqrt(1 -
    // 0.64) = 0.12. The lower limit of 0.2 under the root is not reached here; it keeps the root
    // valid if the rings are spread past the cob's ends.
    for (int ring = 0; ring < 8; ++ring)
        for (int k = 0; k < 5; ++k) {
            const float y = -kCobHalfHeight * 0.8f + ring * (kCobHalfHeight * 1.6f / 7.0f);
            const float a = (k + 0.5f * (ring % 2)) * 6.2831853f / 5.0f;
            // The cob narrows to its ends.
            const float r = kCobRadius * std::sqrt(std::max(0.2f, 1.0f - (y / kCobHalfHeight) * (y / kCobHalfHeight)));
            GameObject* g = GameObject::Create("Grain", kernels->GetTransform());
            g->GetTransform()->SetLocalPosition({std::cos(a) * r, y, std::sin(a) * r});
            g->AddComponent<engine::MeshFilter>()->SetSharedMesh(kernel);
            g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            g->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
            g->AddComponent<engine::Rigidbody>();
        }
    // Has to follow the loop, so that grainsRoot is set and all forty kernels are under it when
    // this runs.
    corn->CreateGrains();
    corn->force = MinMaxVector3{Vector3(-0.02f, 0.0f, -0.02f), Vector3(0.02f, 0.01f, 0.02f)};
    corn->torque = MinMaxVector3{Vector3(-0.01f), Vector3(0.01f)};
    corn->maxRotationSpeed = 120.0f;
    stage.corn = corn;
}

// The pan's trigger catches the falling kernels. It is carried upright over
// the box, its pouring rim over the box's middle, and tips its body there.
void BuildPan(GameObject& root, PopcornCookingLevelStage& stage) {
    GameObject* go = GameObject::Create("CornFryingPan", root.GetTransform());
    go->GetTransform()->SetLocalPosition(kPan);
    auto* pan = go->AddComponent<CornFryingPan>();
    pan->popcornTemplates = {engine::Assets::Load<GameObject>(kPopcornPath)};
    // A kinematic body, so that its walls push the popcorn out as it turns.
    GameObject* body = GameObject::Create("Body", go->GetTransform());
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    rigidbody->SetIsKinematic(true);
    rigidbody->SetUseGravity(false);
    AddShape(*body, "Look", engine::MeshShapes::Lathe({{0, 0}, {0.8f, 0}, {0.85f, 0.25f}, {0.78f, 0.25f}, {0.72f, 0.05f}, {0, 0.05f}},
                                                      24, "corn_pan"),
             palette::kCharcoal, Vector3(0.0f));
    const auto wall = [&](const char* name, const Vector3& at, const Vector3& size) {
        GameObject* w = GameObject::Create(name, body->GetTransform());
        w->GetTransform()->SetLocalPosition(at);
        w->AddComponent<engine::BoxCollider>()->SetSize(size);
    };
    // The floor's top matches the 0.05 inner floor of the visible pan. The walls rise to 0.4,
    // above the visible rim at 0.25, so they hold pieces that pile up higher than the rim.
    wall("Floor", {0, 0.025f, 0}, {1.5f, 0.05f, 1.5f});
    wall("WallLeft", {-0.78f, 0.2f, 0}, {0.06f, 0.4f, 1.5f});
    wall("WallRight", {0.78f, 0.2f, 0}, {0.06f, 0.4f, 1.5f});
    wall("WallBack", {0, 0.2f, 0.78f}, {1.5f, 0.4f, 0.06f});
    wall("WallFront", {0, 0.2f, -0.78f}, {1.5f, 0.4f, 0.06f});
    // Placed on the pan's object and not on Body, so it stays level while the body tips. It spans
    // heights 0.05 to 0.35 and ends 0.05 short of each wall.
    auto* heat = go->AddComponent<engine::BoxCollider>();
    heat->SetCenter({0, 0.2f, 0});
    heat->SetSize({1.4f, 0.3f, 1.4f});
    heat->SetIsTrigger(true);
    pan->defaultTransform = StagePoint(*go, "Default", Vector3(0.0f));
    // Also outside Body, so pieces held under it are not turned along with the pan; the moving
    // walls have to push them out.
    pan->objectParentTransform = StagePoint(*go, "Pieces", Vector3(0.0f));
    // What leaves it while it pours is no longer carried with it.
    pan->detectObjectsTriggerHandler = DetectVolume(*body, {1.44f, 0.4f, 1.44f}, 0.05f);
    // A child of Body, unlike the two points above, so it swings round with the pan as it tips.
    pan->unloadTransform = StagePoint(*body, "Unload", {0.3f, 0.25f, 0.0f});
    TipAnimation(*go, *pan, body->GetTransform(), -150.0f, 2.0f);
    pan->removeOffset = Vector3(3.0f, 1.0f, 0.0f);
    pan->removeTranslateSettings.duration = 0.5f;
    stage.tablewareContainer = pan;
    stage.translateSettings.duration = 1.0f;
}

void BuildPeeler(GameObject& root, PopcornCookingLevelStage& stage) {
    GameObject* go = GameObject::Create("CornPeeler", root.GetTransform());
    go->GetTransform()->SetLocalPosition({kCob.x + 1.8f, 1.4f, kCob.z - 1.8f});
    auto* peeler = go->AddComponent<CornPeeler>();
    GameObject* blade = AddShape(*go, "Blade", engine::MeshShapes::Box({0.05f, 0.16f, 0.3f}, "peeler_blade"),
                                 palette::kSteel, {0.0f, 0.0f, 0.08f});
    AddShape(*go, "Grip", engine::MeshShapes::Box({0.08f, 0.08f, 0.3f}, "peeler_grip"), palette::kTomatoRed,
             {0.0f, 0.0f, -0.2f});
    // Reaches to z = 0.12 + 0.14 = 0.26, just past the blade's resting edge at 0.23, so kernels
    // are met slightly ahead of the visible blade.
    auto* reach = go->AddComponent<engine::SphereCollider>();
    reach->SetCenter({0.0f, 0.0f, 0.12f});
    reach->SetRadius(0.14f);
    reach->SetIsTrigger(true);
    // A body of its own, moved by the stage, so its reach meets the fixed kernels.
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // The press pose: the blade leans in.
    auto* lean = blade->AddComponent<MTweens::MTweenPosition>();
    // Only the blade moves, by 0.06; the reach and the grip stay where they are. The start equals
    // the blade's built position, so the press begins without a jump.
    lean->target = blade->GetTransform();
    lean->startPosition = {0.0f, 0.0f, 0.08f};
    lean->endPosition = {0.0f, 0.0f, 0.14f};
    lean->duration = 0.1f;
    auto* press = blade->AddComponent<MTweens::MTweenAnimation>();
    press->tweensInfos.push_back({0.0f, lean});
    press->RecalculateDuration();
    peeler->tapAnimation = press;
    GameObject* handObject = GameObject::Create("HandPlace", go->GetTransform());
    handObject->GetTransform()->SetLocalPosition({0.0f, -0.1f, -0.35f});
    peeler->handPlace = handObject->AddComponent<HandPlace>();
    stage.cornPeeler = peeler;
}

void BuildCookingStage(GameObject& root) {
    auto* stage = root.AddComponent<PopcornCookingLevelStage>();
    DressStage(*stage);
    stage->defaultCameraTransform =
        StagePoint(root, "DefaultCamera", kCob + Vector3(0.0f, 1.2f, -3.6f), {14.0f, 0.0f, 0.0f});
    BuildCorn(root, *stage);
    BuildPan(root, *stage);
    BuildPeeler(root, *stage);
    // The peeler reaches past either end of the cob, so a stroke down
    // meets every ring of kernels afresh.
    PlaceCylinder(root, *stage, {kCob.x, kCob.y - kCobHalfHeight - kPeelerOvershoot, kCob.z}, kCobRadius + 0.1f,
                  (kCobHalfHeight + kPeelerOvershoot) * 2.0f, kCob - Vector3(0.0f, kCobHalfHeight * 0.8f, 0.0f),
                  kCob + Vector3(0.0f, kCobHalfHeight * 0.8f, 0.0f));
    stage->peelerInstallationAngle = 270.0f;
    // Taken after PlaceCylinder has set up the movement, so the peeler is installed at the height
    // it is then moved from. Keep this line below that call.
    stage->peelerInstallationHeight = stage->movementHeight;
    stage->peelerInstallationAnimationInfo.duration = 0.6f;
    stage->peelerHideTransform = StagePoint(root, "PeelerHide", {kCob.x + 2.5f, 2.5f, kCob.z - 2.5f});
    stage->peelerHideAnimationInfo.duration = 0.4f;
}

// If no box can be made, the stage is still built, but its tableware container stays unset.
void BuildServingStage(GameObject& root) {
    auto* stage = root.AddComponent<PopcornServingLevelStage>();
    DressStage(*stage);
    GameObject* box = engine::Instantiate(engine::Assets::Load<GameObject>(kPopcornBoxPath), root.GetTransform());
    if (box) {
        box->GetTransform()->SetLocalPosition({kStageWidth * 0.5f, 0.0f, 0.0f});
        stage->tablewareContainer = box->GetComponent<PopcornBox>();
    }
}

}  // namespace

// The popcorn and the box are registered ahead of the stages that load them. The box needs a
// lambda because its builder also takes a colour, while a template builder is given only the root.
void RegisterPopcornStageTemplates() {
    engine::Assets::RegisterTemplate(kPopcornPath, BuildPopcorn);
    engine::Assets::RegisterTemplate(kPopcornBoxPath,
                                     [](GameObject& root) { BuildPopcornBox(root, Color(0.9f, 0.2f, 0.2f, 1.0f)); });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::PopcornCooking), BuildCookingStage);
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::PopcornServing), BuildServingStage);
}

// Only the cooking stage gets an overlay here. It is switched off once its parts are assigned, so
// it stays hidden until something activates it.
void AddPopcornStageUI(GameScreen& screen) {
    GameObject* root = OverlayRoot(screen, "UIPopcornCookingLevelStage");
    auto* ui = root->AddComponent<UIPopcornCookingLevelStage>();
    AssignOverlayParts(*ui, AddOverlayParts(*root, "Pop it!", "Hold and stroke down the cob"));
    root->SetActive(false);
    screen.uiLevelStages.emplace_back(ui);
}

}  // namespace kitchen::content
