/*
 * Builds the bead-sort station's object trees in code and registers them as templates under their
 * asset paths. The helpers at the top make drawn pieces, colliders, triggers and labels; a layout
 * table gives each kind of board its compartments, and the board builder turns them into objects
 * and wires them into the components that use them. The stage's builder puts the boards, the
 * cameras and the bottle together. The screen overlay is added separately and loads the button by
 * its path, so registration has to come first.
 */
#include "content/bead_sort_templates.h"

#include <vector>

#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/timing_art.h"
#include "content/ui_art.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_position.h"
#include "foundation/tweens/mtween_ui_scale.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/serving/bead_sort/bead_sort_level_stage.h"
#include "stations/serving/bead_sort/bead_sort_object.h"
#include "stations/serving/bead_sort/ui_bead_sort_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Heights add up from the table: the floor's top is at 0.12, the compartment walls end at 0.12 +
// 0.38 = 0.5, and the outer rim, 0.06 taller, at 0.56.
constexpr float kBase = 0.12f;       // the box's floor
constexpr float kWallHeight = 0.38f;  // compartment walls above the floor
constexpr float kWall = 0.06f;
// Sizes both the bead meshes and their colliders, and the spawn volume's clearance from the walls
// depends on it too.
constexpr float kBeadRadius = 0.11f;
// The bottle works this high over the table; its nozzle hangs below it.
constexpr float kBottleHeight = 1.7f;
const Color kBox(0.45f, 0.2f, 0.16f, 1.0f);
const Color kBoxInside(0.93f, 0.86f, 0.74f, 1.0f);
const Color kUnused(0.7f, 0.62f, 0.52f, 1.0f);
const Color kLid(0.86f, 0.32f, 0.36f, 1.0f);
const Color kGlass(0.88f, 0.95f, 1.0f, 1.0f);

// A piece drawn in the colour its renderer's "_TintColor" gives, else base.
GameObject* TintedShape(GameObject& parent, const std::string& name, engine::Mesh* mesh, const Color& base,
                        const Vector3& position, const Vector3& euler = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::math::Euler(euler));
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    // Each piece gets a material of its own, so its base colour can be set without recolouring the
    // others.
    auto* material = engine::Material::Create(engine::kTintShader, name);
    material->SetColor(base);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// A collider with nothing drawn; the visible piece is made apart from it.
void Solid(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// The handler sits on the same child object as its box, so an owner with several volumes, such as
// the bottle, tells them apart by which handler it holds.
TriggerHandler* Trigger(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go->AddComponent<TriggerHandler>();
}

// Four walls round a w x d floor, drawn and solid; their renderers.
std::vector<engine::Ref<engine::MeshRenderer>> Walls(GameObject& parent, float w, float d, float height,
                                                     const Color& color) {
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    struct Side {
        Vector3 centre, size;
    };
    // Each wall is centred on the floor's edge, half inside and half outside, and is kWall longer
    // than its side so the corners close. For w = 1.35 the long walls end at 0.705, just where the
    // side walls' outer faces are (0.675 + 0.03).
    const Side sides[] = {{{0.0f, 0.0f, d * 0.5f}, {w + kWall, height, kWall}},
                          {{0.0f, 0.0f, -d * 0.5f}, {w + kWall, height, kWall}},
                          {{w * 0.5f, 0.0f, 0.0f}, {kWall, height, d + kWall}},
                          {{-w * 0.5f, 0.0f, 0.0f}, {kWall, height, d + kWall}}};
    for (const Side& side : sides) {
        // Raised by half the height, so the wall stands on the parent's origin instead of sinking
        // halfway through it.
        const Vector3 centre = side.centre + Vector3(0.0f, height * 0.5f, 0.0f);
        GameObject* wall = TintedShape(parent, "Wall", engine::MeshShapes::Box(side.size), color, centre);
        wall->AddComponent<engine::BoxCollider>()->SetSize(side.size);
        renderers.emplace_back(wall->GetComponent<engine::MeshRenderer>());
    }
    return renderers;
}

// The percent label over a container: a small world canvas facing the camera.
BeadSortProgressBar* Label(GameObject& parent, const Vector3& position) {
    GameObject* go = GameObject::Create("Label", parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::math::Euler(55.0f, 0.0f, 0.0f));
    // Brings canvas units down to world size: 170 x 70 becomes 1.02 x 0.42.
    go->GetTransform()->SetLocalScale(Vector3(0.006f));
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(170.0f, 70.0f));
    go->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    engine::Image* back = AddPanel(*go, "Back", Vector2(0.5f), Vector2(0.0f), Vector2(170.0f, 70.0f),
                                   Color(1.0f, 1.0f, 1.0f, 0.9f));
    back->raycastTarget = false;
    auto* label = go->AddComponent<BeadSortProgressBar>();
    label->text = AddLabel(*back->GetGameObject(), "Percent", "0%", 48.0f);
    // Both fades drive the one canvas group, so the panel and its text appear and vanish together.
    label->showAnimation = Fade(*go, "Show", group, 0.0f, 1.0f, 0.25f);
    label->hideAnimation = Fade(*go, "Hide", group, 1.0f, 0.0f, 0.25f);
    return label;
}

// One compartment of inside size w x d, its centre at position on the floor.
BeadSortContainer* Compartment(GameObject& board, const std::string& name, const Vector3& position, float w,
                               float d, bool tray) {
    GameObject* go = GameObject::Create(name, board.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    auto* container = go->AddComponent<BeadSortContainer>();
    container->isTray = tray;
    // The slab is 0.02 thick and centred at 0.01, so it lies on the box's floor and its top is at
    // 0.02.
    TintedShape(*go, "Floor", engine::MeshShapes::Box({w, 0.02f, d}), tray ? kUnused : kBoxInside, {0.0f, 0.01f, 0.0f});
    // Only the walls are handed over as the container's renderers, so a tint set through this list
    // leaves the floor as it is.
    container->meshRenderers = Walls(*go, w, d, kWallHeight, kUnused);
    // Spans 0.02 to 0.58 in height, from the slab's top to 0.2 above the walls. Its sides end
    // within the walls' thickness (w / 2 - 0.02, against an inner face at w / 2 - 0.03), so it
    // covers the whole inside without reaching into the next compartment.
    container->containerTriggerHandler = Trigger(*go, "Inside", {0.0f, 0.3f, 0.0f}, {w - 0.04f, 0.56f, d - 0.04f});
    container->objectsParent = StagePoint(*go, "Beads", Vector3(0.0f));
    container->respawnTransform = StagePoint(*go, "Respawn", {0.0f, 1.0f, 0.0f});
    GameObject* spawnVolume = GameObject::Create("Spawner", go->GetTransform());
    spawnVolume->GetTransform()->SetLocalPosition({0.0f, 0.75f, 0.0f});
    // The mesh gives the volume its shape and has no renderer, so it is not drawn. It hangs from
    // 0.6 to 0.9, above the walls. At 70% of the width, even the narrowest compartment (0.98)
    // keeps 0.147 - 0.03 = 0.117 between the volume's edge and the wall, just over a bead's
    // radius.
    spawnVolume->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::MeshShapes::Box({w * 0.7f, 0.3f, d * 0.7f}, "BeadSpawnVolume"));
    auto* spawner = spawnVolume->AddComponent<BeadSortContainerObjectsSpawner>();
    spawner->pushForce = 0.02f;
    spawner->spawnDuration = 1.5f;
    spawner->waitDuration = 0.8f;
    container->beadSortContainerObjectsSpawner = spawner;
    // Negative z is the side nearer the camera, so the label floats over the compartment's front
    // edge and leaves the beads behind it in view.
    container->progressBar = Label(*go, {0.0f, kWallHeight + 0.45f, -d * 0.5f - 0.05f});
    return container;
}

// One compartment of a board: the centre of its floor relative to the board, its width along x and
// its depth along z.
struct Slot {
    Vector3 at;
    float w, d;
    bool tray;
};

// The number in a kind's name leaves out the tray, so ContainersWithTray4 has five slots. The
// order matters: it becomes the order of the board's containers list, where a tray comes first.
// Neighbours need more than kWall between their edges, or their walls would overlap.
std::vector<Slot> Layout(BeadSortContainersSetType type) {
    using T = BeadSortContainersSetType;
    switch (type) {
        case T::Containers3: return {{{-1.45f, 0, 0}, 1.35f, 1.6f, false}, {{0, 0, 0}, 1.35f, 1.6f, false},
                                     {{1.45f, 0, 0}, 1.35f, 1.6f, false}};
        case T::Containers4: return {{{-0.75f, 0, 0.8f}, 1.4f, 1.45f, false}, {{0.75f, 0, 0.8f}, 1.4f, 1.45f, false},
                                     {{-0.75f, 0, -0.75f}, 1.4f, 1.45f, false},
                                     {{0.75f, 0, -0.75f}, 1.4f, 1.45f, false}};
        case T::Containers5: return {{{-1.45f, 0, 0.8f}, 1.35f, 1.45f, false}, {{0, 0, 0.8f}, 1.35f, 1.45f, false},
                                     {{1.45f, 0, 0.8f}, 1.35f, 1.45f, false}, {{-0.75f, 0, -0.75f}, 1.4f, 1.45f, false},
                                     {{0.75f, 0, -0.75f}, 1.4f, 1.45f, false}};
        // The tight one: centres 1.06 to 1.07 apart for compartments 0.98 wide, which with the
        // 0.06 of wall leaves a gap of only 0.02 to 0.03.
        case T::ContainersWithTray4: return {{{0, 0, -0.8f}, 4.2f, 1.3f, true}, {{-1.6f, 0, 0.75f}, 0.98f, 1.3f, false},
                                             {{-0.53f, 0, 0.75f}, 0.98f, 1.3f, false},
                                             {{0.53f, 0, 0.75f}, 0.98f, 1.3f, false},
                                             {{1.6f, 0, 0.75f}, 0.98f, 1.3f, false}};
        case T::ContainersWithTray3: return {{{0, 0, -0.8f}, 4.2f, 1.3f, true}, {{-1.42f, 0, 0.75f}, 1.3f, 1.3f, false},
                                             {{0, 0, 0.75f}, 1.3f, 1.3f, false},
                                             {{1.42f, 0, 0.75f}, 1.3f, 1.3f, false}};
        case T::ContainersWithTray2: return {{{0, 0, -0.8f}, 4.2f, 1.3f, true}, {{-1.05f, 0, 0.75f}, 2.0f, 1.3f, false},
                                             {{1.05f, 0, 0.75f}, 2.0f, 1.3f, false}};
    }
    // A value outside the kinds above gives no slots, and the board then shrinks to its 0.3 margin
    // with no compartments.
    return {};
}

}  // namespace

void BuildBeadSortBoard(GameObject& root, BeadSortContainersSetType type) {
    auto* board = root.AddComponent<BeadSortContainersSet>();
    board->containersSetType = type;
    const std::vector<Slot> slots = Layout(type);
    // Starting from zero is right only because every layout surrounds the board's origin; a layout
    // wholly to one side would still have its box stretched back to the origin.
    Vector3 lo(0.0f), hi(0.0f);
    for (const Slot& s : slots) {
        lo = glm::min(lo, s.at - Vector3(s.w * 0.5f, 0.0f, s.d * 0.5f));
        hi = glm::max(hi, s.at + Vector3(s.w * 0.5f, 0.0f, s.d * 0.5f));
    }
    // The margin is 0.15 on each side, room for the compartments' outer wall halves and the rim.
    // Containers3 reaches 2.125 either way in x and 0.8 in z, so its box is 4.55 x 1.9.
    const Vector3 size = hi - lo + Vector3(0.3f, 0.0f, 0.3f);
    // The rows are not quite symmetric, so the box is centred here and not on the origin:
    // Containers4 runs from -1.475 to 1.525 in z, which puts its middle at 0.025.
    const Vector3 middle = (lo + hi) * 0.5f;
    // The box: its floor and its outer rim, the compartments standing on the floor.
    AddShape(root, "Base", engine::MeshShapes::Box({size.x, kBase, size.z}), kBox, middle + Vector3(0.0f, kBase * 0.5f, 0.0f));
    Solid(root, "BaseCollider", middle + Vector3(0.0f, kBase * 0.5f, 0.0f), {size.x, kBase, size.z});
    GameObject* rim = GameObject::Create("Rim", root.GetTransform());
    rim->GetTransform()->SetLocalPosition(middle + Vector3(0.0f, kBase, 0.0f));
    // Walls are centred on the edges they are given, so taking kWall off the size brings the rim's
    // outer faces flush with the base.
    Walls(*rim, size.x - kWall, size.z - kWall, kWallHeight + 0.06f, kBox);
    GameObject* inside = GameObject::Create("Compartments", root.GetTransform());
    // Lifted onto the base but not moved to the middle, since the slots are measured from the
    // board's origin.
    inside->GetTransform()->SetLocalPosition({0.0f, kBase, 0.0f});
    int i = 0;
    for (const Slot& s : slots) {
        // The counter moves only for real containers, so numbering starts at Container0 whether or
        // not there is a tray before it.
        const std::string name = s.tray ? "Tray" : "Container" + std::to_string(i++);
        board->containers.emplace_back(Compartment(*inside, name, s.at, s.w, s.d, s.tray));
    }
    // The board's volume reaches over the bottle, so a held bead is still on it.
    board->insideTrigger = Trigger(root, "Inside", middle + Vector3(0.0f, 1.6f, 0.0f), {size.x + 0.2f, 3.2f, size.z + 0.2f});
    board->durationOutOfTrigger = MinMaxFloat(0.8f, 1.5f);
    board->respawnMiddlePositionY = MinMaxFloat(1.5f, 2.5f);
    board->objectsTranslateSettings.duration = 0.8f;

    GameObject* cap = GameObject::Create("Cap", root.GetTransform());
    AddShape(*cap, "Lid", engine::MeshShapes::Box({size.x + 0.1f, 0.1f, size.z + 0.1f}), kLid, Vector3(0.0f));
    // Slightly thicker and longer than the lid, so it stands 0.01 proud of it above, below and at
    // both ends instead of being buried inside.
    AddShape(*cap, "Ribbon", engine::MeshShapes::Box({0.25f, 0.12f, size.z + 0.12f}), palette::kLightWood, Vector3(0.0f));
    board->cap = cap;
    GameObject* close = GameObject::Create("CloseCap", root.GetTransform());
    auto* animation = close->AddComponent<MTweens::MTweenAnimation>();
    auto* drop = close->AddComponent<MTweens::MTweenPosition>();
    drop->target = cap->GetTransform();
    drop->startPosition = middle + Vector3(0.0f, 3.0f, 0.0f);
    // Ends at 0.62; the lid is 0.1 thick, so its underside stops at 0.57, just clear of the rim's
    // top at 0.56. Change the rim's height and this has to follow.
    drop->endPosition = middle + Vector3(0.0f, kBase + kWallHeight + 0.12f, 0.0f);
    drop->duration = 0.6f;
    animation->tweensInfos.push_back({0.0f, drop});
    // Comes after the tween has its length and is in the list, since the total is worked out from
    // them.
    animation->RecalculateDuration();
    board->closeCapAnimation = animation;
    board->defaultTransform = StagePoint(root, "Default", Vector3(0.0f));
    board->objectParentTransform = StagePoint(root, "Beads", Vector3(0.0f));
}

namespace {

void BuildBottle(GameObject& bottleObject, BeadSortLevelStage& stage) {
    auto* body = bottleObject.AddComponent<engine::Rigidbody>();
    // Kinematic, so beads knocking against the bottle cannot push it off course.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* mover = bottleObject.AddComponent<Mover>();
    mover->velocityDamping = 14.0f;
    mover->maxVelocity = 30.0f;
    // Large enough for the compartments of every layout: the widest span 4.25 and the deepest 3.0.
    // A bigger board needs a bigger area, or the bottle cannot reach its edges.
    mover->restrictiveArea.areaWidth = 4.4f;
    mover->restrictiveArea.areaDepth = 3.0f;
    auto* bottle = bottleObject.AddComponent<BeadSortBottle>();
    bottle->transformSettings.velocity = 9.0f;
    bottle->transformSettings.curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // A squeeze bottle: a tinted body, a clear shoulder and a steel nozzle.
    GameObject* look = TintedShape(bottleObject, "Body",
                                   engine::MeshShapes::Lathe({{0.0f, 0.0f}, {0.32f, 0.0f}, {0.34f, 0.9f},
                                                              {0.2f, 1.1f}, {0.0f, 1.1f}},
                                                             20, "BeadSortBottle"),
                                   kGlass, {0.0f, 0.0f, 0.0f});
    // The body alone is handed over for tinting; the nozzle keeps its steel colour.
    bottle->meshRenderer = look->GetComponent<engine::MeshRenderer>();
    AddShape(bottleObject, "Nozzle", engine::MeshShapes::Lathe({{0.0f, -0.3f}, {0.07f, -0.3f}, {0.14f, 0.0f}, {0.0f, 0.0f}},
                                                               12, "BeadSortNozzle"),
             palette::kSteel, Vector3(0.0f));
    GameObject* outside = GameObject::Create("Outside", bottleObject.GetTransform());
    outside->GetTransform()->SetLocalPosition({0.0f, 0.55f, 0.0f});
    // Covers the body from 0 to 1.1 and stops above the nozzle, which leaves the space where held
    // beads gather free of it.
    outside->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1.1f, 0.6f});
    bottle->outsideCollider = outside;
    // Sits 0.15 below the nozzle's tip, at the centre of the Held volume; move the two together.
    bottle->objectsParent = StagePoint(bottleObject, "Nozzle", {0.0f, -0.45f, 0.0f});
    // The suction reaches down to the box's floor.
    bottle->triggerHandler = Trigger(bottleObject, "Suction", {0.0f, -1.0f, 0.0f}, {0.75f, 1.3f, 0.75f});
    // With the bottle at 1.7 this spans 1.1 to 1.4 over the table, far above the walls, so beads
    // resting in the box are not counted as held.
    bottle->insideTriggerHandler = Trigger(bottleObject, "Held", {0.0f, -0.45f, 0.0f}, {0.4f, 0.3f, 0.4f});
    stage.bottle = bottle;
}

void BuildBead(GameObject& root, engine::Mesh* mesh, bool cube) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.05f);
    body->SetDrag(1.5f);
    body->SetAngularDrag(1.0f);
    // The collider follows the flag and not the mesh. The rounded kinds share one sphere of radius
    // 0.11 whatever their stretch, so they all roll alike, though a bonbon is drawn 0.132 to each
    // side. The cube's box has the same 0.187 edge as its mesh.
    if (cube)
        root.AddComponent<engine::BoxCollider>()->SetSize(Vector3(kBeadRadius * 1.7f));
    else
        root.AddComponent<engine::SphereCollider>()->SetRadius(kBeadRadius);
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* material = engine::Material::Create(engine::kTintShader, root.GetName());
    material->SetColor(Color::White);
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    root.AddComponent<BeadSortObject>();
}

void BuildStage(GameObject& root) {
    auto* stage = root.AddComponent<BeadSortLevelStage>();
    DressStage(*stage);
    // Looking down into the box, steeper than the other stations.
    stage->defaultCameraTransform =
        StagePoint(root, "DefaultCamera", kBeadSortBoardPlace + Vector3(0.0f, 7.8f, -4.2f), {60.0f, 0.0f, 0.0f});
    // Same height and tilt as the default camera but 1.5 to the left, so going from one to the
    // other is a plain sideways slide. At 60 degrees from 7.8 up, the view meets the table 4.5
    // ahead, about 0.3 beyond the board's centre.
    stage->loadingCameraTransform =
        StagePoint(root, "LoadingCamera", kBeadSortBoardPlace + Vector3(-1.5f, 7.8f, -4.2f), {60.0f, 0.0f, 0.0f});
    // The boards all stand on the same spot and overlap. A new kind has to be added here as well
    // as to the layout, or the stage has no board for it.
    for (BeadSortContainersSetType type :
         {BeadSortContainersSetType::Containers3, BeadSortContainersSetType::Containers4,
          BeadSortContainersSetType::Containers5, BeadSortContainersSetType::ContainersWithTray4,
          BeadSortContainersSetType::ContainersWithTray3, BeadSortContainersSetType::ContainersWithTray2}) {
        GameObject* go = GameObject::Create("Board" + EnumToString(type), root.GetTransform());
        go->GetTransform()->SetLocalPosition(kBeadSortBoardPlace);
        BuildBeadSortBoard(*go, type);
        stage->containerSet.emplace_back(go->GetComponent<BeadSortContainersSet>());
    }
    // The root marks the working place and the bottle moves beneath it, so the working pose is
    // simply zero. The bottle starts at 1.7 + 7 = 8.7, higher than the camera's 7.8.
    GameObject* bottleRoot = GameObject::Create("BottleRoot", root.GetTransform());
    bottleRoot->GetTransform()->SetLocalPosition(kBeadSortBoardPlace + Vector3(0.0f, kBottleHeight, 0.0f));
    stage->finishBottleTransform = StagePoint(*bottleRoot, "WorkingPose", Vector3(0.0f));
    GameObject* bottleObject = GameObject::Create("Bottle", bottleRoot->GetTransform());
    // It waits above the view until the beads are in.
    bottleObject->GetTransform()->SetLocalPosition({0.0f, 7.0f, -1.0f});
    BuildBottle(*bottleObject, *stage);
    // Stronger than the usual 9.81, while the beads' own drag slows them; how fast they fall
    // depends on both.
    stage->physicsHandler.physicsSettings.gravity = Vector3(0.0f, -14.0f, 0.0f);
    stage->physicsHandler.physicsSettings.defaultSolverIterations = 10;
    stage->physicsHandler.physicsSettings.defaultSolverVelocityIterations = 2;
}

void BuildButton(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(170.0f, 170.0f));
    // The ring that grows round the chosen colour.
    engine::Image* ring = AddDisc(root, "Ring", Vector2(0.5f), Vector2(0.0f), Vector2(170.0f, 170.0f), Color::White);
    // The disc covers the ring's middle, so a band of (170 - 130) / 2 = 20 shows around it, and a
    // press on that band is not the button's.
    ring->raycastTarget = false;
    engine::Image* disc = AddDisc(root, "Disc", Vector2(0.5f), Vector2(0.0f), Vector2(130.0f, 130.0f), Color::White);
    // The disc takes the press, so a tap on it is the button's and not the bottle's.
    disc->raycastTarget = true;
    auto* press = disc->GetGameObject()->AddComponent<engine::Button>();
    auto* wrapper = root.AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = press;
    wrapper->showTween = AddScaleAnimation(root, "Show", rect, 0.0f, 1.0f, 0.2f);
    auto* button = root.AddComponent<UIBeadSortButton>();
    button->image = disc;
    button->button = wrapper;
    GameObject* select = GameObject::Create("Select", root.GetTransform());
    auto* grow = select->AddComponent<MTweens::MTweenUIScale>();
    // Scales the ring alone while the show tween scales the root, so the two do not overwrite each
    // other if a colour is chosen as the button is still growing.
    grow->target = ring->GetRectTransform();
    grow->startScale = Vector3(0.0f);
    grow->endScale = Vector3(1.0f);
    grow->duration = 0.15f;
    button->selectAnimation = grow;
}

}  // namespace

void RegisterBeadSortTemplates() {
    struct Bead {
        const char* name;
        engine::Mesh* (*mesh)();
        bool cube;
    };
    // The name is the end of the asset path, as in beads/truffle, so renaming an entry breaks
    // whatever loads it by that path. The mesh is a function, so it is made when the template is
    // built and not at registration.
    const Bead beads[] = {
        {"praline_round", [] { return engine::MeshShapes::Ellipsoid(Vector3(kBeadRadius), 10, 6, "PralineRound"); }, false},
        {"praline_heart",
         [] { return engine::MeshShapes::Ellipsoid({kBeadRadius * 1.1f, kBeadRadius * 0.7f, kBeadRadius}, 10, 6, "PralineHeart"); },
         false},
        {"truffle", [] { return engine::MeshShapes::Ellipsoid({kBeadRadius, kBeadRadius * 1.15f, kBeadRadius}, 10, 6, "Truffle"); },
         false},
        {"bonbon", [] { return engine::MeshShapes::Ellipsoid({kBeadRadius * 1.2f, kBeadRadius * 0.8f, kBeadRadius * 0.8f}, 10, 6, "Bonbon"); },
         false},
        {"caramel_cube", [] { return engine::MeshShapes::Box(Vector3(kBeadRadius * 1.7f), "CaramelCube"); }, true},
    };
    for (const Bead& bead : beads) {
        // Captured by value because the builder runs after this function's table is gone; the name
        // stays valid as a string literal.
        const Bead b = bead;
        engine::Assets::RegisterTemplate(kBeadsFolder + b.name, [b](GameObject& root) { BuildBead(root, b.mesh(), b.cube); });
    }
    engine::Assets::RegisterTemplate(kBeadSortButtonPath, BuildButton);
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::BeadSort), BuildStage);
}

void AddBeadSortStageUI(GameScreen& screen) {
    auto* ui = AddTimingStageUI<UIBeadSortLevelStage>(screen, "UIBeadSortLevelStage", "Sort the sweets!",
                                                      "Hold to suck up, let go to drop");
    GameObject* go = ui->GetGameObject();
    engine::Image* fill = AddBar(*go, "Progress", {0.5f, 1.0f}, {0.0f, -420.0f}, {700.0f, 60.0f});
    // The group goes on the fill's parent, so the bar's frame fades along with the fill. It starts
    // at zero, hidden until the show tween runs.
    auto* barGroup = fill->GetTransform()->GetParent()->GetGameObject()->AddComponent<engine::CanvasGroup>();
    barGroup->SetAlpha(0.0f);
    auto* bar = fill->GetGameObject()->AddComponent<UIProgressBar>();
    bar->progressBar = fill;
    bar->SetMinFill(0.0f);
    bar->SetMaxFill(1.0f);
    ui->progressBar = bar;
    ui->showProgressBar = Fade(*go, "ShowProgress", barGroup, 0.0f, 1.0f, 0.3f);
    ui->hideProgressBar = Fade(*go, "HideProgress", barGroup, 1.0f, 0.0f, 0.3f);

    engine::RectTransform* row = AddRect(*go, "Buttons", {0.5f, 0.0f}, {0.0f, 420.0f}, {900.0f, 190.0f});
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // Four buttons take 4 * 170 + 3 * 30 = 770 of the row's 900.
    layout->spacing = 30.0f;
    ui->buttonsParent = row->GetTransform();
    // Only the template is handed over; the row itself starts empty.
    ui->buttonTemplate = engine::Assets::Load<UIBeadSortButton>(kBeadSortButtonPath);
}

}  // namespace kitchen::content
