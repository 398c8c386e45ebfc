/*
 * Builds the dough piping station in code: a pie pan, the drops a bag squeezes out, and a stage
 * that hangs the bag over the pan. RegisterDoughTemplates ties builder functions to asset paths,
 * and BuildStage loads the pan and the drop by those paths, so both have to be registered before a
 * stage is built. The builders create objects, add colliders and components, and store pointers in
 * DoughContainer, DoughBag and DoughLevelStage for use during play. The helpers outside the
 * anonymous namespace take parent, home and sizes as arguments, so another piping stage can call
 * them with its own.
 */
#include "content/dough_templates.h"

#include <algorithm>
#include <cmath>

#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/timing_art.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "foundation/scene/game_layers.h"
#include "foundation/tweens/mtween_scale.h"
#include "stations/cooking/dough/dough_container.h"
#include "stations/cooking/dough/dough_drop.h"
#include "stations/cooking/dough/dough_level_stage.h"
#include "stations/cooking/dough/ui_dough_level_stage.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Inner radius of the pan. Colliders, meshes, the pie, the coverage zones' centres, the camera's
// view and the bag's area follow from it; the coverage zones' 0.8 width is a plain number and has
// to be adjusted separately.
constexpr float kPanRadius = 1.1f;
constexpr float kPanWall = 0.08f;
// Measured from the top of the floor, so the whole tin is 0.3 + 0.08 = 0.38 tall.
constexpr float kRimHeight = 0.3f;
constexpr float kPieThickness = 0.12f;
const Color kTin(0.72f, 0.74f, 0.78f, 1.0f);
const Color kDough(0.98f, 0.9f, 0.68f, 1.0f);
const Color kCrust(0.93f, 0.8f, 0.55f, 1.0f);

int CakePanLayer() {
    return engine::LayerMask::NameToLayer(GameLayers::CAKE_PAN);
}

// Shares its name with the engine's component, which is why the component is written with its
// namespace here. The yaw is in degrees and turns the whole object, so the size is given in the
// box's own unturned axes.
GameObject* BoxCollider(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size,
                        float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    go->GetTransform()->SetLocalRotation(engine::math::Euler(0.0f, yaw, 0.0f));
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
}

// A trigger box reports bodies without blocking them, and the handler sits on the same object as
// the collider. With active false the object is switched off after it is fully set up and reports
// nothing until it is activated.
TriggerHandler* Zone(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size,
                     bool active) {
    GameObject* go = BoxCollider(parent, name, centre, size);
    go->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* relay = go->AddComponent<TriggerHandler>();
    go->SetActive(active);
    return relay;
}

// Drawn with the roasting shader, so the oven's doneness browns it.
GameObject* Baked(GameObject& parent, const std::string& name, engine::Mesh* mesh, const Color& color,
                  const Vector3& position) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    // The part's name goes into the material's name, giving "pie_Crust" and "pie_Dough", so the
    // two colours stay under separate names.
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(RoastingMaterial("pie_" + name, color));
    return go;
}

// The pie: a crust and its dough, a kinematic body resting in the pan, its
// top on the layer the bag pipes onto. It rises a little as it bakes.
void BuildPie(GameObject& pan, DoughContainer& container) {
    GameObject* pie = GameObject::Create("Pie", pan.GetTransform());
    // Raised by the floor's thickness, so the pie rests on the floor's top face and not inside it.
    pie->GetTransform()->SetLocalPosition({0.0f, kPanWall, 0.0f});
    pie->SetLayer(CakePanLayer());
    auto* body = pie->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    // Leaves a gap of 0.05 to the tin: the crust's radius is 1.05 inside a pan of 1.1.
    const float r = kPanRadius - 0.05f;
    auto* top = pie->AddComponent<engine::BoxCollider>();
    // A flat box 1.89 wide stands in for the round pie. Its centre is lifted by half the
    // thickness, so it reaches from the pie's origin up to 0.12. The bake tween scales the filling
    // alone, so this surface keeps its height.
    top->SetSize({2.0f * r * 0.9f, kPieThickness, 2.0f * r * 0.9f});
    top->SetCenter({0.0f, kPieThickness * 0.5f, 0.0f});
    Baked(*pie, "Crust", VesselMesh(r, kRimHeight * 0.8f, 0.05f, 28, "pie_crust"), kCrust, Vector3(0.0f));
    GameObject* filling = Baked(*pie, "Dough",
                                engine::MeshShapes::Lathe({{0.0f, 0.0f}, {r - 0.05f, 0.0f}, {r - 0.08f, kPieThickness},
                                                           {0.0f, kPieThickness}},
                                                          28, "pie_dough"),
                                kDough, Vector3(0.0f, 0.02f, 0.0f));
    // Has to equal the tween's startScale below, or the dough would jump when baking starts. The
    // dough grows from 0.12 * 0.7 = 0.084 to 0.12 * 1.4 = 0.168; with its lift of 0.02 the top
    // ends at 0.188, still below the crust's edge at 0.24.
    filling->GetTransform()->SetLocalScale({1.0f, 0.7f, 1.0f});
    container.pie = pie->GetTransform();
    container.pieGrillable = pie->AddComponent<GrillablePie>();

    // The animation has its own object beside the pie and reaches the filling through the tween's
    // target, so it does not depend on the pie's place in the hierarchy.
    GameObject* rise = GameObject::Create("BakePie", pan.GetTransform());
    auto* animation = rise->AddComponent<MTweens::MTweenAnimation>();
    auto* scale = rise->AddComponent<MTweens::MTweenScale>();
    scale->target = filling->GetTransform();
    scale->startScale = {1.0f, 0.7f, 1.0f};
    scale->endScale = {1.0f, 1.4f, 1.0f};
    scale->duration = 1.0f;
    animation->tweensInfos.push_back({0.0f, scale});
    // Comes after the push, because the total length depends on the tweens in the list.
    animation->RecalculateDuration();
    container.bakePieAnimation = animation;
}

// The container goes on the root first, as the later steps store their results in it: BuildPie
// fills the pie, its grillable and the bake animation, and the rest is set here. BuildStage finds
// it again with GetComponent on the root.
void BuildPiePan(GameObject& root) {
    auto* pan = root.AddComponent<DoughContainer>();
    GameObject* body = GameObject::Create("Body", root.GetTransform());
    // The floor, rim and detection boxes are children of this one kinematic body, so falling drops
    // cannot push the pan.
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    rigidbody->SetIsKinematic(true);
    rigidbody->SetUseGravity(false);
    BoxCollider(*body, "Floor", {0.0f, kPanWall * 0.5f, 0.0f}, {2.0f * kPanRadius, kPanWall, 2.0f * kPanRadius})
        ->SetLayer(CakePanLayer());
    // Eight flat boxes approximate the round rim. An octagon around radius 1.1 has sides of 2.2 *
    // tan(22.5°) = 0.911; the extra wall thickness makes them 0.991, so neighbours overlap at the
    // corners and no drop slips through a gap.
    const float side = 2.0f * kPanRadius * std::tan(3.14159265f / 8.0f) + kPanWall;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f;
        const float rad = glm::radians(a);
        // Half a wall further out, at 1.14, so the inner faces lie exactly at 1.1. For i = 2 the
        // angle is 90°: the box stands at x = 1.14, z = 0, and its yaw turns the long side along
        // z.
        const float r = kPanRadius + kPanWall * 0.5f;
        BoxCollider(*body, "Rim", {r * std::sin(rad), kPanWall + kRimHeight * 0.5f, r * std::cos(rad)},
                    {side, kRimHeight, kPanWall}, a);
    }
    AddShape(*body, "Tin", VesselMesh(kPanRadius + kPanWall, kRimHeight + kPanWall, kPanWall, 28, "pie_pan"), kTin,
             Vector3(0.0f));
    BuildPie(root, *pan);

    // Reaches from 0.1 to 0.9, starting just above the floor's top at 0.08. It is created switched
    // off, unlike the coverage zones.
    pan->detectObjectsTriggerHandler =
        Zone(*body, "Detect", {0.0f, 0.5f, 0.0f}, {2.0f * kPanRadius, 0.8f, 2.0f * kPanRadius}, false);
    // Four quarters of the pan, each covered once a drop lies in it.
    GameObject* coverage = GameObject::Create("Coverage", root.GetTransform());
    auto* checker = coverage->AddComponent<DoughLevelProgressChecker>();
    // Centres lie at 0.55 on both axes. A zone 0.8 wide then covers 0.15 to 0.95, so the four
    // never overlap and one drop's centre cannot lie in two of them.
    const float q = kPanRadius * 0.5f;
    for (const Vector3& centre : {Vector3(-q, 0.3f, -q), Vector3(q, 0.3f, -q), Vector3(-q, 0.3f, q), Vector3(q, 0.3f, q)})
        checker->levelTriggerHandlers.emplace_back(Zone(*coverage, "Zone", centre, {0.8f, 0.35f, 0.8f}, true));
    pan->doughLevelProgressChecker = checker;

    // The half size equals the pan's radius, so the texture spans the pan from edge to edge.
    pan->_renderTextureCamera = AddDoughCamera(root, kPanRadius);

    pan->defaultTransform = StagePoint(root, "Default", Vector3(0.0f));
    pan->unloadTransform = StagePoint(root, "Unload", Vector3(0.0f));
    pan->objectParentTransform = StagePoint(root, "Pieces", Vector3(0.0f));
    pan->unloadContainerTransform = StagePoint(root, "UnloadContainer", {0.0f, 1.6f, 0.0f});
    pan->moveOutPieDuration = 1.6f;
    // A low arc at the kitchen's scale; the pie drops into the receiver at three times this speed.
    pan->moveOutPieHeight = 3.0f;
    pan->removeOffset = Vector3(0.0f, 0.0f, 4.0f);
    pan->removeTranslateSettings.duration = 0.6f;
}

// A blob of dough that falls and settles on the result layer: in the pie pan
// the layer later drops land on.
void BuildDrop(GameObject& root, const char* firstLayer, const char* resultLayer) {
    // A negative index, the usual answer for an unknown layer name, becomes layer 0 instead of an
    // invalid layer.
    root.SetLayer(std::max(0, engine::LayerMask::NameToLayer(firstLayer)));
    AddShape(root, "Blob", engine::MeshShapes::Ellipsoid({0.16f, 0.07f, 0.16f}, 10, 5), kDough, Vector3(0.0f));
    auto* collider = root.AddComponent<engine::SphereCollider>();
    collider->SetRadius(0.07f);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetDrag(2.0f);
    body->SetAngularDrag(4.0f);
    // The layer is kept by name here. For the pie's drop it is the layer of the pan's floor and
    // the pie.
    root.AddComponent<DoughDrop>()->resultLayer = resultLayer;
}

// The pan, its home marker, the bag's space and both cameras are placed from this point, so moving
// it moves the station as a whole.
const Vector3 kPanHome(5.0f, 0.0f, -0.3f);
constexpr float kBagHeight = 1.6f;

void BuildStage(GameObject& root) {
    auto* stage = root.AddComponent<DoughLevelStage>();
    DressStage(*stage);
    GameObject* pan = engine::Instantiate(engine::Assets::Load<GameObject>(kPiePanPath), root.GetTransform());
    pan->GetTransform()->SetLocalPosition(kPanHome);
    // The pan fills two roles: the stage's dough container and its general tableware container are
    // the same object.
    stage->doughContainer = pan->GetComponent<DoughContainer>();
    stage->tablewareContainer = stage->doughContainer;
    stage->doughTransform = StagePoint(root, "PanHome", kPanHome);
    stage->translateSettings.duration = 1.2f;
    stage->additionalTranslateTransform = StagePoint(root, "CarryBend", {kStageWidth, 3.0f, 0.0f});
    stage->objectsDrag = MinMaxFloat(1.5f, 2.5f);
    stage->objectsAngularDrag = MinMaxFloat(1.0f, 2.0f);
    stage->changeDragDuration = 0.5f;

    GameObject* space = StagePoint(root, "BagSpace", kPanHome + Vector3(0.0f, kBagHeight, 0.0f))->GetGameObject();
    // The start is relative to the bag's space, so the bag first appears at (8, 2.8, 0.7) on the
    // stage. The side of 2.6 lets it travel 1.3 each way, 0.2 past the pan's inner edge.
    DoughBag* bag = BuildDoughBag(*space, {3.0f, 1.2f, 1.0f}, 2.0f * kPanRadius + 0.4f, kDoughDropPath);
    stage->doughBag = bag;
    stage->handPlace = AddBagHand(*bag);
    AddPipingCameras(root, *stage, kPanHome);
}

}  // namespace

// Looks straight down from 3 above the parent. The target is square, so the view is as wide as it
// is high: with a half size of 1.1, 256 pixels cover 2.2 units.
engine::Camera* AddDoughCamera(GameObject& parent, float halfSize) {
    GameObject* eye = GameObject::Create("DoughCamera", parent.GetTransform());
    eye->GetTransform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
    eye->GetTransform()->SetLocalRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = halfSize;
    camera->targetTexture = engine::RenderTexture::New(256, 256);
    camera->SetEnabled(false);
    return camera;
}

DoughBag* BuildDoughBag(GameObject& parent, const Vector3& start, float side, const std::string& dropTemplatePath) {
    GameObject* go = GameObject::Create("DoughBag", parent.GetTransform());
    // Kept inactive while components are added and wired, and activated at the end, so nothing
    // starts with half-set fields.
    go->SetActive(false);
    go->GetTransform()->SetLocalPosition(start);
    // A white cone, its nozzle at the bottom.
    AddShape(*go, "Bag",
             engine::MeshShapes::Lathe({{0.0f, 0.0f}, {0.06f, 0.0f}, {0.32f, 0.75f}, {0.3f, 0.95f}, {0.0f, 0.95f}}, 20,
                                       "dough_bag"),
             Color(0.97f, 0.97f, 0.95f, 1.0f), Vector3(0.0f, 0.15f, 0.0f));
    AddShape(*go, "Nozzle", engine::MeshShapes::Lathe({{0.0f, 0.0f}, {0.04f, 0.0f}, {0.08f, 0.16f}, {0.0f, 0.16f}}, 12,
                                                      "dough_nozzle"),
             palette::kSteel, Vector3(0.0f));
    auto* mover = go->AddComponent<Mover>();
    mover->maxVelocity = 8.0f;
    mover->velocityDamping = 12.0f;
    mover->restrictiveArea.areaWidth = side;
    mover->restrictiveArea.areaDepth = side;
    // Belongs to the parent, not the bag; under the bag the permitted area would travel with it
    // and restrict nothing. The working point below is fixed in the same way.
    mover->restrictiveArea.areaTransform = StagePoint(parent, "BagArea", Vector3(0.0f));
    auto* bag = go->AddComponent<DoughBag>();
    // A child of the bag at its origin, where the nozzle's mesh ends, so drops leave from the tip
    // wherever the bag is dragged.
    bag->dropsTransform = StagePoint(*go, "Tip", Vector3(0.0f));
    bag->dropTemplate = engine::Assets::Load<DoughDrop>(dropTemplatePath);
    bag->finishBagTransform = StagePoint(parent, "BagAtWork", Vector3(0.0f));
    bag->showBagMoveVelocity = 6.0f;
    GameObject* streamObject = GameObject::Create("Stream", go->GetTransform());
    auto* stream = streamObject->AddComponent<engine::ParticleSystem>();
    stream->main.playOnAwake = false;
    stream->main.loop = true;
    bag->dropsParticleSystem = stream;
    go->SetActive(true);
    return bag;
}

// The hand's place is a child of the bag and follows it, to the side and about halfway up the
// cone.
HandPlace* AddBagHand(DoughBag& bag) {
    return StagePoint(*bag.GetGameObject(), "HandPlace", {0.35f, 0.7f, 0.0f})->GetGameObject()->AddComponent<HandPlace>();
}

// Both views are offsets from home, so they frame any station alike. The default one, 5 up and 5
// back with a pitch of 42°, meets the home's level about 0.55 beyond it.
void AddPipingCameras(GameObject& root, LevelStage& stage, const Vector3& home) {
    stage.defaultCameraTransform =
        StagePoint(root, "DefaultCamera", home + Vector3(0.0f, 5.0f, -5.0f), {42.0f, 0.0f, 0.0f});
    stage.loadingCameraTransform =
        StagePoint(root, "LoadingCamera", home + Vector3(-1.5f, 5.5f, -6.0f), {40.0f, 0.0f, 0.0f});
}

// The bar sits inside the fading frame, so both appear and vanish together. At 680 by 60 in a
// frame of 720 by 90 it leaves margins of 20 and 15.
PipingBar AddPipingBarParts(GameObject& overlay, const std::string& name) {
    const FadingPanel frame = AddFadingPanel(overlay, name, "", {0.5f, 1.0f}, {0.0f, -420.0f}, {720.0f, 90.0f}, 1.0f);
    engine::Image* fill = AddBar(*frame.panel->GetGameObject(), "Bar", {0.5f, 0.5f}, {0.0f, 0.0f}, {680.0f, 60.0f});
    auto* bar = fill->GetGameObject()->AddComponent<UIProgressBar>();
    bar->progressBar = fill;
    bar->SetMinFill(0.0f);
    bar->SetMaxFill(1.0f);
    return {bar, frame.show, frame.hide};
}

void RegisterDoughTemplates() {
    engine::Assets::RegisterTemplate(kPiePanPath, BuildPiePan);
    engine::Assets::RegisterTemplate(kDoughDropPath,
                                     [](GameObject& root) { BuildDrop(root, "Default", GameLayers::CAKE_PAN); });
    // Over the waffle the bag's ray must keep meeting the waffle, never the dough falling onto it.
    engine::Assets::RegisterTemplate(kWaffleDropPath, [](GameObject& root) {
        BuildDrop(root, GameLayers::IGNORE_RAYCAST, GameLayers::IGNORE_RAYCAST);
    });
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Dough), BuildStage);
}

// The overlay has to exist first, since AddPipingBar builds the bar under its object and writes
// the bar and its show and hide animations into the component.
void AddDoughStageUI(GameScreen& screen) {
    auto* ui = AddTimingStageUI<UIDoughLevelStage>(screen, "UIDoughLevelStage", "Pipe the dough!", "Hold and move to pipe");
    AddPipingBar(*ui->GetGameObject(), *ui, "Bag");
}

}  // namespace kitchen::content
