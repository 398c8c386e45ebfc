/*
 * Builds the waffle machine, its waffles and irons in three shapes, the stage around it and that
 * stage's overlay. Builders are registered by path and find each other the same way: the stage
 * loads the machine, and the machine loads the waffle and iron templates, so those paths must be
 * registered before the builders that load them run. The shared size constants hold the pieces
 * together: heights stack up from the base, and the irons, dough grid and camera follow the
 * waffle's side. The overlay is added by a separate call for the game screen.
 */
#include "content/waffle_maker_templates.h"

#include <cmath>
#include <utility>
#include <vector>

#include "content/dough_templates.h"
#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/timing_art.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/tweens/mtween_rotation.h"
#include "stations/cooking/waffle_maker/ui_wafflemaker_level_stage.h"
#include "stations/cooking/waffle_maker/wafflemaker_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// Heights in the machine stack from here: the base ends at 0.4, the bottom iron at 0.48, and the
// waffle rests on that.
constexpr float kBaseHeight = 0.4f;
constexpr float kIronThickness = 0.08f;
constexpr float kWaffleThickness = 0.14f;
// The waffles fit in a square of this side.
constexpr float kWaffleSide = 1.5f;
const Color kIron(0.2f, 0.2f, 0.23f, 1.0f);
const Color kBody(0.9f, 0.35f, 0.3f, 1.0f);
const Color kWaffleGold(0.93f, 0.7f, 0.35f, 1.0f);
// The machine, its home point, the bag and the bake camera are all placed from this position, so
// moving it moves the whole set.
const Vector3 kMachineHome(5.0f, 0.0f, -0.3f);
// The lid stands open this far back about its hinge.
constexpr float kLidOpen = -105.0f;

// A flat outline in the x-z plane, so a prism of it lies on the iron.
std::vector<Vector2> Outline(WaffleType type) {
    const float r = kWaffleSide * 0.5f;
    std::vector<Vector2> points;
    // The loop stops one step before the full turn, so the first point is not repeated at the end.
    constexpr int kSteps = 32;
    for (int i = 0; i < kSteps; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSteps;
        float radius = r;
        // Five petals: the radius swings between 0.75 where the cosine is 1 and 0.45 where it is
        // -1.
        if (type == WaffleType::Flower) radius = r * (0.8f + 0.2f * std::cos(5.0f * a));
        if (type == WaffleType::Heart) {
            // The heart curve, scaled to the square.
            const float x = 16.0f * std::pow(std::sin(a), 3.0f);
            const float y = 13.0f * std::cos(a) - 5.0f * std::cos(2.0f * a) - 2.0f * std::cos(3.0f * a) -
                            std::cos(4.0f * a);
            // The curve's lowest value is -17, at half a turn, so dividing by 17 brings it to -r.
            // The lift of 0.1 r then centres the heart better, as its top lies nearer the origin
            // than its tip: the tip moves from -0.75 to -0.675.
            points.emplace_back(x * r / 17.0f, y * r / 17.0f + 0.1f * r);
            continue;
        }
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    // The square needs just its corners, so the sampled circle is dropped. A type with no case
    // here would come out as a circle of radius 0.75.
    if (type == WaffleType::Default) return {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
    return points;
}

// The outline's prism laid flat (turned about x so its depth runs along y),
// its base at y = 0.
Mesh* FlatMesh(WaffleType type, float thickness, const std::string& name) {
    Mesh* mesh = engine::MeshShapes::Prism(Outline(type), thickness, name);
    // A quarter turn about x: depth z becomes height and the outline's y becomes -z. The minus
    // sign matters, because swapping the two axes without it would mirror the mesh and turn its
    // triangles inside out.
    auto lay = [](const Vector3& v) { return Vector3(v.x, v.z, -v.y); };
    std::vector<Vector3> vertices = mesh->GetVertices();
    // The prism's depth runs from -thickness/2 to +thickness/2, so for 0.14 a vertex at -0.07 is
    // lifted to 0 and one at 0.07 to 0.14.
    for (Vector3& v : vertices) v = lay(v) + Vector3(0.0f, thickness * 0.5f, 0.0f);
    std::vector<Vector3> normals = mesh->GetNormals();
    // Normals are directions, so they are turned like the vertices but not lifted.
    for (Vector3& n : normals) n = lay(n);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->RecalculateBounds();
    return mesh;
}

void BuildWaffle(GameObject& root, WaffleType type) {
    // The name must be set first, because the roasting material below takes its name from the
    // root.
    root.SetName("Waffle" + EnumToString(type));
    GameObject* look = &root;
    Mesh* mesh = FlatMesh(type, kWaffleThickness, "waffle_" + EnumToString(type));
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    // The roasting shader, so a grill or the eye sees it baked golden.
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(RoastingMaterial(root.GetName(), kWaffleGold));
    auto* collider = root.AddComponent<engine::BoxCollider>();
    // All three shapes share one box, 1.425 square and slightly inside the waffle's side. Its
    // centre is raised by half the thickness because the waffle's origin is at its underside.
    collider->SetSize({kWaffleSide * 0.95f, kWaffleThickness, kWaffleSide * 0.95f});
    collider->SetCenter({0.0f, kWaffleThickness * 0.5f, 0.0f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    // The body starts kinematic, so forces and gravity leave it in place; the drag matters once it
    // is switched to dynamic.
    body->SetIsKinematic(true);
    body->SetDrag(1.0f);
    auto* waffle = root.AddComponent<Waffle>();
    // Decorations attach at the waffle's upper face, so this point follows kWaffleThickness.
    waffle->decorationObjectTransform = StagePoint(root, "Decoration", {0.0f, kWaffleThickness, 0.0f});
}

// Both irons are built alike, with the underside at y = 0 and the form on top; the TopForm point
// under the lid is what turns the upper one over. The iron is 1.8 square, which leaves a rim of
// 0.15 around the waffle's square. The type changes just the form's outline.
void BuildPlate(GameObject& root, WaffleType type, const std::string& name) {
    root.SetName(name);
    GameObject* plate = GameObject::Create("Iron", root.GetTransform());
    plate->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::MeshShapes::Box({kWaffleSide + 0.3f, kIronThickness, kWaffleSide + 0.3f}, "waffle_iron"));
    auto* material = engine::Material::Create("Standard", "waffle_iron");
    material->SetColor(kIron);
    plate->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    plate->GetTransform()->SetLocalPosition({0.0f, kIronThickness * 0.5f, 0.0f});
    // The form's hollow: its outline a shade lighter.
    AddShape(root, "Form", FlatMesh(type, 0.01f, "waffle_form_" + EnumToString(type)), Color(0.32f, 0.3f, 0.3f, 1.0f),
             {0.0f, kIronThickness, 0.0f});
}

// Registration and loading both build their paths here, so the two cannot drift apart.
std::string FormPath(WaffleType type, const char* part) {
    return kWaffleFormsFolder + EnumToString(type) + "/" + part;
}

// Makes a child object that holds an animation with a single tween, turning the hinge about x
// between two fixed angles. The tween targets the hinge and not the object it sits on, so several
// swings can share one hinge.
MTweens::MTweenAnimation* Swing(GameObject& owner, const std::string& name, engine::Transform* hinge, float from,
                                float to) {
    GameObject* go = GameObject::Create(name, owner.GetTransform());
    auto* animation = go->AddComponent<MTweens::MTweenAnimation>();
    auto* turn = go->AddComponent<MTweens::MTweenRotation>();
    turn->target = hinge;
    turn->startRotation = {from, 0.0f, 0.0f};
    turn->endRotation = {to, 0.0f, 0.0f};
    turn->duration = 0.7f;
    turn->easingMethod = MTweens::EasingMethod::EaseInOut;
    turn->easingType = MTweens::EasingType::Quadratic;
    animation->tweensInfos.push_back({0.0f, turn});
    // The length is worked out again after the tween is added, so that it covers the tween's 0.7.
    animation->RecalculateDuration();
    return animation;
}

void BuildWafflemaker(GameObject& root) {
    auto* machine = root.AddComponent<Wafflemaker>();
    // The body is 2.1 square, 0.15 wider than the irons on each side.
    const float side = kWaffleSide + 0.6f;
    AddShape(root, "Base", engine::MeshShapes::Box({side, kBaseHeight, side}), kBody, {0.0f, kBaseHeight * 0.5f, 0.0f});
    GameObject* top = GameObject::Create("Top", root.GetTransform());
    top->GetTransform()->SetLocalPosition({0.0f, kBaseHeight * 0.5f, 0.0f});
    // Despite the object's name, this box covers the whole base: centred at 0.2 and 0.4 high, it
    // matches the visible block.
    top->AddComponent<engine::BoxCollider>()->SetSize({side, kBaseHeight, side});
    machine->bottomFormParent = StagePoint(root, "BottomForm", {0.0f, kBaseHeight, 0.0f});
    // This is the bottom iron's upper face, 0.48, so a waffle with its origin at the underside
    // rests right on it.
    machine->waffleParent = StagePoint(root, "WaffleParent", {0.0f, kBaseHeight + kIronThickness, 0.0f});

    // The lid turns about its hinge at the back; it stands open until the bake.
    engine::Transform* hinge = StagePoint(root, "LidHinge", {0.0f, kBaseHeight + 0.1f, side * 0.5f}, {kLidOpen, 0, 0});
    GameObject* lid = GameObject::Create("Lid", hinge);
    // The hinge is at the back edge, z = 1.05, so this offset of -1.05 brings the shut lid's
    // centre back over the base while it still turns about that edge.
    lid->GetTransform()->SetLocalPosition({0.0f, 0.0f, -side * 0.5f});
    // The cover spans 0.1 to 0.4 above the lid's origin, so its underside is level with the
    // TopForm point and the upper iron hangs directly below it.
    AddShape(*lid, "Cover", engine::MeshShapes::Box({side, 0.3f, side}), kBody, {0.0f, 0.25f, 0.0f});
    AddShape(*lid, "Handle", engine::MeshShapes::Box({0.6f, 0.12f, 0.2f}), palette::kCharcoal,
             {0.0f, 0.25f, -side * 0.5f - 0.1f});
    // Upside down under the lid, so it meets the bottom iron when shut.
    machine->topFormParent = StagePoint(*lid, "TopForm", {0.0f, 0.1f, 0.0f}, {180.0f, 0.0f, 0.0f});
    machine->closeAnimation = Swing(root, "Close", hinge, kLidOpen, 0.0f);
    machine->openAnimation = Swing(root, "Open", hinge, 0.0f, kLidOpen);
    // The preparing swing lowers the lid by a fifth of its opening, from -105 to -84 degrees.
    machine->showPrepareCloseAnimation = Swing(root, "PrepareClose", hinge, kLidOpen, kLidOpen * 0.8f);

    GameObject* surface = GameObject::Create("DoughSurface", root.GetTransform());
    // The batter surface lies at 0.5, just above the form, which rises 0.01 from the iron's face
    // at 0.48; any lower than 0.49 and the form would show through it.
    surface->GetTransform()->SetLocalPosition({0.0f, kBaseHeight + kIronThickness + 0.02f, 0.0f});
    auto* grid = surface->AddComponent<GridGenerator>();
    grid->gridWidth = kWaffleSide;
    grid->gridHeight = kWaffleSide;
    grid->vertexDensityPerUnit = 4.0f;
    auto* batter = engine::Material::Create("Standard", "waffle_batter");
    batter->SetColor(Color(0.98f, 0.9f, 0.68f, 0.45f));
    grid->gridMaterial = batter;
    // The grid is created after its size, density and material are set, so that it is built from
    // these values and not from the defaults.
    grid->CreateGrid();
    machine->_gridGenerator = grid;

    // The camera is given half the waffle's side, 0.75, the same measure as the grid, so both
    // follow kWaffleSide.
    machine->_renderTextureCamera = AddDoughCamera(root, kWaffleSide * 0.5f);

    GameObject* smash = GameObject::Create("Smash", root.GetTransform());
    smash->GetTransform()->SetLocalPosition({0.0f, kBaseHeight + 0.3f, 0.0f});
    auto* particles = smash->AddComponent<engine::ParticleSystem>();
    // The burst waits to be played and, without looping, ends by itself after its duration of 0.5.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    machine->smashEffect = particles;

    machine->moveOutPieDuration = 1.6f;
    machine->moveOutPieHeight = 3.0f;
    // This list must match the one in RegisterWaffleMakerTemplates: a type present here alone
    // would ask for paths that were not registered. A new shape also needs its case in Outline.
    for (WaffleType type : {WaffleType::Default, WaffleType::Flower, WaffleType::Heart}) {
        Wafflemaker::WaffleInfo info;
        info.waffleType = type;
        // Just the templates are stored here; no waffle or iron is instantiated while the machine
        // is built.
        info.waffleTemplate = engine::Assets::Load<Waffle>(FormPath(type, "Waffle"));
        info.bottomFormTemplate = engine::Assets::Load<GameObject>(FormPath(type, "Bottom"));
        info.topFormTemplate = engine::Assets::Load<GameObject>(FormPath(type, "Top"));
        machine->waffleInfos.push_back(info);
    }
    machine->defaultTransform = StagePoint(root, "Default", Vector3(0.0f));
    machine->unloadTransform = StagePoint(root, "Unload", Vector3(0.0f));
    machine->objectParentTransform = StagePoint(root, "Pieces", Vector3(0.0f));
    machine->unloadContainerTransform = StagePoint(root, "UnloadContainer", {0.0f, 2.0f, 0.0f});
    root.AddComponent<WafflemakerController>();
}

void BuildStage(GameObject& root) {
    auto* stage = root.AddComponent<WafflemakerLevelStage>();
    DressStage(*stage);
    // The machine's template must be available by now, since the lines below use the instance
    // directly.
    GameObject* machine = engine::Instantiate(engine::Assets::Load<GameObject>(kWafflemakerPath), root.GetTransform());
    machine->GetTransform()->SetLocalPosition(kMachineHome);
    stage->wafflemaker = machine->GetComponent<Wafflemaker>();
    // The machine is also the stage's tableware container, so both fields point to one component.
    stage->tablewareContainer = stage->wafflemaker;
    stage->wafflemakeTransform = StagePoint(root, "MachineHome", kMachineHome);

    GameObject* space =
        StagePoint(root, "BagSpace", kMachineHome + Vector3(0.0f, kBaseHeight + 1.7f, 0.0f))->GetGameObject();
    DoughBag* bag = BuildDoughBag(*space, {3.0f, 1.0f, 1.0f}, kWaffleSide * 0.9f, kWaffleDropPath);
    bag->isWaffle = true;
    stage->doughBag = bag;
    stage->handPlace = AddBagHand(*bag);
    AddPipingCameras(root, *stage, kMachineHome);
    // The camera stands to the right of, in front of and above the machine; the tilt of 30 and the
    // turn of -25 degrees aim it back down at the irons.
    stage->bakeWaffleCameraTransform =
        StagePoint(root, "BakeCamera", kMachineHome + Vector3(2.5f, 3.5f, -4.5f), {30.0f, -25.0f, 0.0f});
    stage->bakeWaffleCameraTranslateSettings.velocity = 6.0f;
    stage->bakeWaffleCameraTranslateSettings.angularVelocity = 60.0f;
}

}  // namespace

// Registers eleven templates: a waffle and two irons for each of three shapes, then the machine
// and the stage that use them.
void RegisterWaffleMakerTemplates() {
    for (WaffleType type : {WaffleType::Default, WaffleType::Flower, WaffleType::Heart}) {
        // The type is captured by value, because the loop variable is gone by the time a stored
        // builder runs.
        engine::Assets::RegisterTemplate(FormPath(type, "Waffle"), [type](GameObject& root) { BuildWaffle(root, type); });
        engine::Assets::RegisterTemplate(FormPath(type, "Bottom"),
                                         [type](GameObject& root) { BuildPlate(root, type, "BottomIron"); });
        engine::Assets::RegisterTemplate(FormPath(type, "Top"),
                                         [type](GameObject& root) { BuildPlate(root, type, "TopIron"); });
    }
    engine::Assets::RegisterTemplate(kWafflemakerPath, BuildWafflemaker);
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Wafflemaker), BuildStage);
}

void AddWafflemakerStageUI(GameScreen& screen) {
    GameObject* go = GameObject::Create("UIWafflemakerLevelStage", screen.GetTransform());
    engine::RectTransform* rect = go->AddComponent<engine::RectTransform>();
    // Anchors from corner to corner with no extra size make the overlay fill its parent, so the
    // panels below can be anchored to the screen's edges.
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    auto* ui = go->AddComponent<UIWafflemakerLevelStage>();
    // The two titles share one place and size, so one has to be hidden before the other shows or
    // they would overlap.
    const Vector2 top(0.5f, 1.0f), titleAt(0.0f, -260.0f), titleSize(640.0f, 120.0f);
    const FadingPanel dough = AddFadingPanel(*go, "DoughTitle", "Pipe the batter!", top, titleAt, titleSize, 64.0f);
    ui->doughShowTitle = dough.show;
    ui->doughHideTitle = dough.hide;
    const FadingPanel bake = AddFadingPanel(*go, "BakeTitle", "Baking...", top, titleAt, titleSize, 64.0f);
    ui->bakeShowTitle = bake.show;
    ui->bakeHideTitle = bake.hide;
    const FadingPanel hint =
        AddFadingPanel(*go, "TapToPlay", "Hold and move over the iron", {0.5f, 0.0f}, {0.0f, 620.0f}, {760.0f, 110.0f}, 48.0f);
    ui->doughTapToPlayShowAnimation = hint.show;
    ui->doughTapToPlayHideAnimation = hint.hide;
    // The bake step reuses the dough hint's hide animation, so there is one hint panel and either
    // field makes it disappear.
    ui->bakeTapToPlayHideAnimation = hint.hide;

    AddPipingBar(*go, *ui, "Batter");

    // Above the game screen's own next button.
    engine::Button* next = AddButton(*go, "NextStageButton", "Bake it!", {0.5f, 0.0f}, {0.0f, 380.0f}, {420.0f, 140.0f});
    auto* wrapper = next->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = next;
    // The show animation belongs to the overlay's object and not to the button it scales from 0 to
    // 1, so it does not depend on the button's own state.
    wrapper->showTween =
        AddScaleAnimation(*go, "ShowNextStageButton", next->GetGameObject()->GetComponent<engine::RectTransform>(), 0.0f,
                          1.0f, 0.25f);
    ui->nextStageButton = wrapper;
    // The overlay joins the screen's list last, once its titles, hint and button are linked.
    screen.uiLevelStages.emplace_back(ui);
}

}  // namespace kitchen::content
