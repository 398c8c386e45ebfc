/*
 * Builds the object trees of the skewer line's stages and hands the builders to the asset registry
 * under their stage paths. The install stage makes the skewer and its stand; the coating stages
 * add a spraying tool and the cylinder it is dragged over, and the plate stage a resting point.
 * They are tied together by shared numbers rather than by pointers: the mount, the waiting place,
 * the skewer's length and the stage width must agree across stages, or the animation paths and the
 * tool miss the skewer. The coating overlays are built by a separate call, since they hang under
 * the game screen and not under a stage.
 */
#include "content/skewer_templates.h"

#include <string>

#include "content/kitchen_art.h"
#include "content/stage_overlay_art.h"
#include "content/stage_templates.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/paint/particle_painter.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "foundation/scene/game_layers.h"
#include "stations/serving/skewer/skewer_breading_level_stage.h"
#include "stations/serving/skewer/skewer_level_stage.h"
#include "stations/serving/skewer/skewer_plate_level_stage.h"
#include "stations/serving/skewer/skewer_roasting_level_stage.h"
#include "stations/serving/skewer/ui_skewer_thrower_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The stand's mount, in the install stage's units. The install stage takes
// the stand's room on the row; the coating stages after it take none and
// work round the same stand, one stage width back in their own units, so a
// recipe with either coating or both lays out the same.
const Vector3 kMount{5.0f, 0.25f, 0.5f};
// With a stage width of 10 this is (-5, 0.25, 0.5): a coating stage's root stands at x = 10 of the
// install stage, so both constants name the same spot. It is computed from kMount at start-up and
// so must stay below it.
const Vector3 kCoatMount = kMount - Vector3(kStageWidth, 0.0f, 0.0f);
// The stick, the tip, the smoke's height and the coating cylinder all derive from this length. The
// fill length in BuildSkewer is a separate number and has to be changed by hand with it.
constexpr float kSkewerLength = 1.6f;
// Where the skewer waits beside the fridge, threaded along +x.
const Vector3 kWaiting{-1.5f, 1.4f, -1.2f};

// Replaces the default view that DressStage set, so it must run after DressStage. The view starts
// 1.9 above and 3.4 before the mount and looks 18 degrees down, dropping about 1.1 on the way, so
// it centres some 0.8 above the mount, the middle of the upright skewer.
void Camera(LevelStage& stage, const Vector3& mount) {
    stage.defaultCameraTransform =
        StagePoint(*stage.GetGameObject(), "DefaultCamera", mount + Vector3(0.0f, 1.9f, -3.4f), {18.0f, 0.0f, 0.0f});
}

// The skewer lies along its own +x with the origin at the handle end, so a turn of 90 degrees
// about z stands it on that end with the tip up.
void BuildSkewer(GameObject& root, SkewerLevelStage& stage) {
    GameObject* go = GameObject::Create("Skewer", root.GetTransform());
    go->GetTransform()->SetLocalPosition(kWaiting);
    auto* skewer = go->AddComponent<Skewer>();
    // The box is centred on its object, so half the length of shift makes the stick run from 0 to
    // 1.6.
    AddShape(*go, "Stick", engine::MeshShapes::Box({kSkewerLength, 0.035f, 0.035f}, "skewer_stick"), palette::kLightWood,
             {kSkewerLength * 0.5f, 0.0f, 0.0f});
    AddShape(*go, "Handle", engine::MeshShapes::Box({0.22f, 0.08f, 0.08f}, "skewer_handle"), palette::kWood,
             {-0.05f, 0.0f, 0.0f});
    // Pieces begin past the handle, which ends at x = 0.06.
    skewer->startTransform = StagePoint(*go, "Start", {0.12f, 0.0f, 0.0f});
    skewer->tipTransform = StagePoint(*go, "Tip", {kSkewerLength, 0.0f, 0.0f});
    skewer->objectParentTransform = StagePoint(*go, "Pieces", Vector3(0.0f));
    skewer->defaultTransform = skewer->GetTransform();
    // Start at 0.12 and Tip at 1.6 leave 1.48 of stick, so the required 1.3 fits with 0.18 to
    // spare. Keep it below that room.
    skewer->requiredFillLength = 1.3f;
    skewer->distanceBetweenIngredients = 0.04f;
    Skewer::AnimationInfo slide;
    slide.delay = {0.0f, 0.05f};
    slide.duration = {0.18f, 0.25f};
    skewer->animationInfos = {slide};
    GameObject* handObject = GameObject::Create("HandPlace", go->GetTransform());
    handObject->GetTransform()->SetLocalPosition({-0.1f, -0.05f, 0.0f});
    skewer->handPlace = handObject->AddComponent<HandPlace>();
    auto* paint = engine::Material::Create("Kitchen/SkewerPaint", "skewer_paint");
    paint->SetColor(Color::White);
    skewer->resultMaterial = paint;
    // One component fills both fields: the skewer is also the container the stage works with.
    stage.skewer = skewer;
    stage.tablewareContainer = skewer;
}

// The stand's root is on the table at y = 0 and its Mount child is raised by kMount.y, so Mount
// lands exactly on kMount, where the install path ends and the serving path begins.
void BuildStand(GameObject& root, SkewerLevelStage& stage) {
    GameObject* go = GameObject::Create("SkewerStand", root.GetTransform());
    go->GetTransform()->SetLocalPosition({kMount.x, 0.0f, kMount.z});
    auto* stand = go->AddComponent<SkewerStand>();
    AddShape(*go, "Base", engine::MeshShapes::Lathe({{0, 0}, {0.45f, 0}, {0.45f, 0.1f}, {0.12f, 0.18f}, {0, 0.2f}}, 16,
                                                    "stand_base"),
             palette::kCharcoal, Vector3(0.0f));
    GameObject* mount = GameObject::Create("Mount", go->GetTransform());
    mount->GetTransform()->SetLocalPosition({0.0f, kMount.y, 0.0f});
    stand->skewerParent = mount->GetTransform();
    stand->skewerInstallationTransform = mount->GetTransform();
    GameObject* smoke = GameObject::Create("Smoke", go->GetTransform());
    // At 0.25 + 1.6 = 1.85 the smoke leaves from the tip of the standing skewer; the turn of -90
    // degrees about x points its forward straight up.
    smoke->GetTransform()->SetLocalPosition({0.0f, kMount.y + kSkewerLength, 0.0f});
    smoke->GetTransform()->SetLocalRotation(engine::math::Euler({-90.0f, 0.0f, 0.0f}));
    auto* particles = smoke->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.startLifetime = 1.6f;
    particles->main.startSpeed = 0.6f;
    particles->main.startSize = {0.15f, 0.3f};
    particles->main.startColor = Color(0.75f, 0.75f, 0.78f, 0.5f);
    particles->emission.rateOverTime = 12.0f;
    particles->shape.radius = 0.25f;
    smoke->AddComponent<engine::ParticleSystemRenderer>();
    stand->smokeEffect = particles;
    stage.skewerStand = stand;
}

// Makes one named point under the root for each pair, numbered from 0 as in "Install0",
// "Install1". The order of the list is the order along the path, and positions and angles are in
// the root's own frame.
SkewerLevelStage::BezierAnimationInfo Path(GameObject& root, const std::string& name,
                                           std::initializer_list<std::pair<Vector3, Vector3>> points, float duration) {
    SkewerLevelStage::BezierAnimationInfo info;
    info.duration = duration;
    int i = 0;
    for (const auto& [position, euler] : points) info.points.push_back(StagePoint(root, name + std::to_string(i++), position, euler));
    return info;
}

// DressStage comes first because Camera overrides one of the views it sets. The install path
// starts at kWaiting, where BuildSkewer put the skewer, so the skewer sets off without a jump.
void BuildSkewerStage(GameObject& root) {
    auto* stage = root.AddComponent<SkewerLevelStage>();
    DressStage(*stage);
    Camera(*stage, kMount);
    BuildSkewer(root, *stage);
    BuildStand(root, *stage);
    stage->handHideTransform = StagePoint(root, "HandHide", {kWaiting.x - 2.0f, kWaiting.y + 1.5f, kWaiting.z - 2.0f});
    stage->handHideAnimationInfo.duration = 0.4f;
    // Up off the fridge's side and down onto the mount, tip up.
    stage->installSkewerAnimationInfo =
        Path(root, "Install", {{kWaiting, {0, 0, 0}}, {{2.5f, 2.6f, -0.5f}, {0, 0, 45}}, {kMount, {0, 0, 90}}}, 1.0f);
    // From the mount over to the plate stage, laid flat on the plate.
    stage->servingAnimationInfo = Path(root, "Serve",
                                       {{kMount, {0, 0, 90}},
                                        {{kMount.x + 3.0f, 2.4f, kMount.z}, {0, 0, 45}},
                                        {{kStageWidth + kStageWidth * 0.5f - 0.8f, 0.22f, 0.0f}, {0, 0, 0}}},
                                       1.2f);
}

// The coating tool: a nozzle aimed along its forward, spraying the coat.
void BuildThrower(GameObject& root, SkewerThrowerLevelStage& stage, const Color& coat) {
    GameObject* go = GameObject::Create("Thrower", root.GetTransform());
    go->GetTransform()->SetLocalPosition({kCoatMount.x + 2.0f, 1.5f, kCoatMount.z - 2.0f});
    auto* thrower = go->AddComponent<SkewerParticlesThrower>();
    // Body and nozzle are lined up along local +z, the direction the ray point and the spray
    // share; the nozzle's front face is at 0.16 + 0.08 = 0.24.
    AddShape(*go, "Body", engine::MeshShapes::Box({0.22f, 0.22f, 0.4f}, "thrower_body"), palette::kSteel,
             {0.0f, 0.0f, -0.1f});
    AddShape(*go, "Nozzle", engine::MeshShapes::Box({0.1f, 0.1f, 0.16f}, "thrower_nozzle"), coat, {0.0f, 0.0f, 0.16f});
    thrower->raycastStartPoint = StagePoint(*go, "Nozzle", {0.0f, 0.0f, 0.2f});
    // Being a child of the ray's start point, the spray moves and turns with it, so the particles
    // follow the aim.
    GameObject* spray = GameObject::Create("Coat", thrower->raycastStartPoint->GetTransform());
    auto* particles = spray->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    // In world space, particles already in the air keep their course when the tool moves instead
    // of swinging along with it.
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Half a second at 4 to 5 units a second carries the spray about 2 to 2.5 units, well past the
    // 0.95 radius at which the tool circles the skewer. At 240 a second about 120 particles are
    // alive at once.
    particles->main.startLifetime = 0.5f;
    particles->main.startSpeed = {4.0f, 5.0f};
    particles->main.startSize = {0.04f, 0.07f};
    particles->main.startColor = coat;
    particles->emission.rateOverTime = 240.0f;
    particles->shape.radius = 0.04f;
    particles->shape.angle = 9.0f;
    particles->randomSeed = 11;
    spray->AddComponent<engine::ParticleSystemRenderer>();
    auto* painter = spray->AddComponent<engine::ParticlePainter>();
    // The painter is limited to this layer, so what should take the coat has to be on it.
    painter->layerMask = GameLayers::CuttableForwardLayer();
    painter->brushRadius = 0.05f;
    painter->color = coat;
    thrower->particleSystem = particles;
    GameObject* marker = GameObject::Create("HitPoint", go->GetTransform());
    AddShape(*marker, "Dot", engine::MeshShapes::Ellipsoid(Vector3(0.03f), 8, 4, "thrower_hit"), coat, Vector3(0.0f));
    // The dot starts hidden and shows once its object is turned on.
    marker->SetActive(false);
    thrower->raycastHitPoint = marker->GetTransform();
    GameObject* handObject = GameObject::Create("HandPlace", go->GetTransform());
    handObject->GetTransform()->SetLocalPosition({0.0f, -0.15f, -0.25f});
    thrower->handPlace = handObject->AddComponent<HandPlace>();
    stage.thrower = thrower;
}

// Stage must be a SkewerThrowerLevelStage that also converts to LevelStage and CylinderMovement,
// as the helpers called here take it by those types. The two coatings differ just in the texture
// type and the colour passed in.
template <class Stage>
void BuildThrowerStage(GameObject& root, Skewer::TextureType type, const Color& coat) {
    auto* stage = root.AddComponent<Stage>();
    DressStage(*stage);
    // Must follow DressStage, which sets the full width and makes a table place; both are undone
    // here, so the stage adds no room to the row.
    stage->width = 0.0f;
    Camera(*stage, kCoatMount);
    stage->tableParent = nullptr;
    stage->paintableTextureType = type;
    BuildThrower(root, *stage, coat);
    // The cylinder rises 1.5 from the mount, 0.1 short of the tip. The aim runs from 0.15 to 1.5
    // above the mount, so it starts just past the skewer's Start point at 0.12.
    PlaceCylinder(root, *stage, kCoatMount, 0.95f, kSkewerLength - 0.1f, kCoatMount + Vector3(0.0f, 0.15f, 0.0f),
                  kCoatMount + Vector3(0.0f, kSkewerLength - 0.1f, 0.0f));
    stage->throwerInstallationAngle = 270.0f;
    // Half the skewer's length, 0.8, which lies within the cylinder's height of 1.5.
    stage->throwerInstallationHeight = kSkewerLength * 0.5f;
    stage->throwerInstallationAnimationInfo.duration = 0.6f;
    stage->throwerHideTransform = StagePoint(root, "ThrowerHide", {kCoatMount.x + 2.5f, 2.5f, kCoatMount.z - 2.5f});
    stage->throwerHideAnimationInfo.duration = 0.4f;
}

void BuildPlateStage(GameObject& root) {
    auto* stage = root.AddComponent<SkewerPlateLevelStage>();
    DressStage(*stage);
    // This x of 5 is 15 in the install stage's units, since the coating stages between have no
    // width. The serving path ends at 14.2, so the flat skewer spans 14.2 to 15.8 and is centred
    // on the plate.
    stage->skewerPlateTransform = StagePoint(root, "PlateHome", {kStageWidth * 0.5f, 0.0f, 0.0f});
}

// UI needs the fields that AssignOverlayParts writes, plus nextStageButton. The root is switched
// off once it is complete, so the overlay stays hidden until it is activated.
template <class UI>
void AddThrowerUI(GameScreen& screen, const std::string& name, const std::string& title) {
    GameObject* root = OverlayRoot(screen, name);
    auto* ui = root->AddComponent<UI>();
    AssignOverlayParts(*ui, AddOverlayParts(*root, title, "Hold and move round the skewer"));
    // Over the joystick, so a tap on it is the button's and not the thrower's.
    ui->nextStageButton = AddOverlayButton(*root, "NextStageButton", "Done");
    root->SetActive(false);
    screen.uiLevelStages.emplace_back(ui);
}

}  // namespace

// A template builder takes the root alone, so the lambdas fix the texture type and coat colour for
// each coating.
void RegisterSkewerStageTemplates() {
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Skewer), BuildSkewerStage);
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::SkewerBreading), [](GameObject& root) {
        BuildThrowerStage<SkewerBreadingLevelStage>(root, Skewer::TextureType::Breading, {0.93f, 0.76f, 0.42f, 1.0f});
    });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::SkewerRoasting), [](GameObject& root) {
        BuildThrowerStage<SkewerRoastingLevelStage>(root, Skewer::TextureType::Roasting, {0.45f, 0.24f, 0.1f, 1.0f});
    });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::SkewerPlate), BuildPlateStage);
}

// Adds to the screen's list on each call, so calling it twice for one screen would give it two
// sets of overlays.
void AddSkewerStageUIs(GameScreen& screen) {
    AddThrowerUI<UISkewerBreadingLevelStage>(screen, "UISkewerBreadingLevelStage", "Bread it!");
    AddThrowerUI<UISkewerRoastingLevelStage>(screen, "UISkewerRoastingLevelStage", "Roast it!");
}

}  // namespace kitchen::content
