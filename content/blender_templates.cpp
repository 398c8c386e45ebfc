/*
 * Builds the blending stage as a tree of objects and hands the parts to the components that run
 * it. BuildStage sets out the motor base, the jug, the camera poses and the timing bar, and
 * BuildJug fills in the Blender with its walls, liquid, markers, pour and hopper. Tweens,
 * particles and the animator are made ready here and left for those components to start. Heights
 * inside the jug are measured from its base while the body turns about a higher point, so two
 * nested objects cancel that offset.
 */
#include "content/blender_templates.h"

#include <string>

#include <glm/geometric.hpp>

#include "content/animation_tween_player.h"
#include "content/hopper.h"
#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/timing_art.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/wobble.h"
#include "foundation/tweens/mtween_material_color.h"
#include "foundation/tweens/mtween_rotation.h"
#include "foundation/tweens/mtween_scale.h"
#include "stations/cooking/blender/blender_level_stage.h"
#include "stations/cooking/blender/ui_blender_level_stage.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The jug's inside; its liquid is full at 1, below the rim.
constexpr float kInnerRadius = 0.55f;
constexpr float kInnerHeight = 1.3f;
// Thickness of the floor as well as the sides: the outer radius is 0.55 + 0.08 = 0.63 and the rim
// stands 1.38 above the jug's base.
constexpr float kWall = 0.08f;
constexpr float kFullLevel = 1.0f;
// The hopper over the rim while the jug is filled: its long front wall
// well steeper than the slope a piece rests on, so pieces slide in quickly.
constexpr float kHopperHeight = 2.6f;
// The jug tilts about the middle of its height.
constexpr float kPivotHeight = 0.7f;
constexpr float kBaseHeight = 0.5f;
const Vector3 kJugHome(5.0f, kBaseHeight, 0.0f);

const Color kGlassLook(0.85f, 0.93f, 1.0f, 0.3f);
const Color kMarkerDim(0.95f, 0.8f, 0.35f, 0.6f);
const Color kMarkerLit(1.0f, 0.9f, 0.2f, 1.0f);
const Color kPerfectDim(0.4f, 0.75f, 0.4f, 0.6f);
const Color kPerfectLit(0.35f, 1.0f, 0.35f, 1.0f);

// An empty child that serves as an anchor; local is in the parent's frame, so an anchor under the
// jug's root stays put while the body tilts.
Transform* Point(GameObject& parent, const std::string& name, const Vector3& local) {
    Transform* t = GameObject::Create(name, parent.GetTransform())->GetTransform();
    t->SetLocalPosition(local);
    return t;
}

// An unseen collider; centre is in the parent's frame and size is the full extent.
void Wall(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// A trigger box with a relay for its events. It is handed back switched off, so it reports nothing
// until something activates its object.
TriggerHandler* Volume(GameObject& parent, const std::string& name, const Vector3& centre,
                       const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(centre);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* relay = go->AddComponent<TriggerHandler>();
    go->SetActive(false);
    return relay;
}

// A marker strip on the jug's front under parent; pivot: 0 from its base
// up, 1 from its top down, 0.5 about its middle.
engine::MeshRenderer* Strip(GameObject& parent, float pivot, const Color& color) {
    // The mesh is one unit high and centred, so the shift puts the pivot at the parent's origin:
    // pivot 0 spans 0 to 1, pivot 1 spans -1 to 0, pivot 0.5 spans -0.5 to 0.5. Scaling the
    // parent's y then stretches the strip away from that point.
    GameObject* strip = AddShape(parent, "Strip", engine::MeshShapes::Box(Vector3(0.12f, 1.0f, 0.02f)), color,
                                 Vector3(0.0f, 0.5f - pivot, 0.0f));
    return strip->GetComponent<engine::MeshRenderer>();
}

// Lights a marker's material when played forward.
MTweens::MTween* Glow(GameObject& parent, engine::Material* material, const Color& dim, const Color& lit) {
    auto* colour = parent.AddComponent<MTweens::MTweenMaterialColor>();
    colour->material = material;
    colour->startColor = dim;
    colour->endColor = lit;
    colour->duration = 0.15f;
    return colour;
}

// The jug: the tilting body (kinematic walls, its glass look, the liquid
// and the markers), the animator whose unload clip plays the tilt, and
// the points the container moves and pours by.
void BuildJug(GameObject& root) {
    auto* jug = root.AddComponent<Blender>();
    GameObject* body = GameObject::Create("Body", root.GetTransform());
    // Body's origin is the tilt's axis, 0.7 up, and Inside is moved down by the same 0.7. With the
    // jug upright, Inside's origin is back at the jug's base, so the shapes below can use heights
    // from the base and still turn about the pivot.
    body->GetTransform()->SetLocalPosition({0.0f, kPivotHeight, 0.0f});
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    // Kinematic, since a tween sets the body's rotation; forces from the pieces must not push the
    // jug about.
    rigidbody->SetIsKinematic(true);
    rigidbody->SetUseGravity(false);
    GameObject* inside = GameObject::Create("Inside", body->GetTransform());
    inside->GetTransform()->SetLocalPosition({0.0f, -kPivotHeight, 0.0f});
    const float w = 2.0f * kInnerRadius;
    Wall(*inside, "Floor", {0, kWall / 2, 0}, {w + 2 * kWall, kWall, w + 2 * kWall});
    // Centred at -(1.1 + 0.08) / 2 = -0.59, the wall spans -0.63 to -0.55, its inner face on the
    // inner radius. The side walls run the full outer depth and the front and back ones fit
    // between them, which closes the corners without overlap.
    Wall(*inside, "WallLeft", {-(w + kWall) / 2, kWall + kInnerHeight / 2, 0},
         {kWall, kInnerHeight, w + 2 * kWall});
    Wall(*inside, "WallRight", {(w + kWall) / 2, kWall + kInnerHeight / 2, 0},
         {kWall, kInnerHeight, w + 2 * kWall});
    Wall(*inside, "WallBack", {0, kWall + kInnerHeight / 2, -(w + kWall) / 2}, {w, kInnerHeight, kWall});
    Wall(*inside, "WallFront", {0, kWall + kInnerHeight / 2, (w + kWall) / 2}, {w, kInnerHeight, kWall});
    const float outer = kInnerRadius + kWall;
    // The profile lists radius and height pairs turned about the y axis: out along the bottom, up
    // the outside, over the rim, down the inside and back along the floor, so the glass has real
    // thickness.
    AddShape(*inside, "Look",
             engine::MeshShapes::Lathe({{0.0f, 0.0f},
                                        {outer, 0.0f},
                                        {outer, kInnerHeight + kWall},
                                        {kInnerRadius, kInnerHeight + kWall},
                                        {kInnerRadius, kWall},
                                        {0.0f, kWall}},
                                       28, "jug_look"),
             kGlassLook, Vector3(0.0f));
    AddShape(
        *inside, "Lid",
        engine::MeshShapes::Lathe(
            {{0.0f, 0.0f}, {outer + 0.02f, 0.0f}, {outer + 0.02f, 0.06f}, {0.0f, 0.06f}}, 28, "jug_lid_ring"),
        palette::kCharcoal, Vector3(0.0f, kInnerHeight + kWall, 0.0f));
    jug->detectObjectsTriggerHandler =
        Volume(*inside, "Detect", {0, kWall + kInnerHeight / 2, 0}, {w, kInnerHeight, w});

    // The liquid, its base on the floor.
    GameObject* liquidObject = GameObject::Create("Liquid", inside->GetTransform());
    liquidObject->GetTransform()->SetLocalPosition({0.0f, kWall, 0.0f});
    // Slightly narrower than the glass, as two surfaces at the same radius would flicker through
    // each other.
    GameObject* look = AddLiquidLook(*liquidObject, kInnerRadius - 0.01f);
    auto* liquid = liquidObject->AddComponent<LiquidController>();
    liquid->defaultColor = Color(0.95f, 0.95f, 0.9f, 1.0f);
    liquid->defaultTransparency = 0.15f;
    liquid->maxFillAmount = MinMaxFloat(0.0f, kFullLevel);
    liquid->cylinderHeight = kInnerHeight;
    liquid->cylinderRadius = kInnerRadius;
    liquid->cylinderTransform = liquidObject->GetTransform();
    liquid->wobbles = {look->GetComponent<Wobble>()};
    // Hangs from the root rather than the body, so it does not turn with the jug during the pour.
    // Its height is the liquid's base with the jug upright.
    liquid->rotateTransform = Point(root, "LiquidSurface", {0.0f, kWall, 0.0f});
    // No kWall in the centre here, unlike Detect: the parent already stands on the floor, and both
    // volumes cover the same space.
    liquid->liquidTriggerHandler =
        Volume(*liquidObject, "LiquidVolume", {0, kInnerHeight / 2, 0}, {w, kInnerHeight, w});
    jug->liquidController = liquid;

    // Bubbles while the motor runs, tinted with the mix.
    GameObject* bubbles = GameObject::Create("Blend", liquidObject->GetTransform());
    bubbles->GetTransform()->SetLocalPosition({0.0f, 0.1f, 0.0f});
    bubbles->GetTransform()->SetLocalRotation(engine::math::Euler(-90.0f, 0.0f, 0.0f));
    auto* blend = bubbles->AddComponent<engine::ParticleSystem>();
    blend->main.playOnAwake = false;
    blend->main.startLifetime = engine::ParticleRange(0.3f, 0.6f);
    blend->main.startSpeed = engine::ParticleRange(0.5f, 1.2f);
    blend->main.startSize = engine::ParticleRange(0.05f, 0.1f);
    blend->emission.rateOverTime = 40.0f;
    blend->shape.radius = kInnerRadius * 0.8f;
    blend->shape.angle = 10.0f;
    bubbles->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
        engine::Material::Create("Standard", "blend_bubbles"));
    jug->blendEffect = blend;
    jug->blendTransform = Point(*liquidObject, "SwirlCentre", {0.0f, 0.3f, 0.0f});

    // The bands' markers on the front, from the liquid's base, one unit of
    // height per unit of fill.
    GameObject* markers = GameObject::Create("Markers", liquidObject->GetTransform());
    // At z = -(0.63 + 0.02) the strips stand just clear of the glass, on the side the cameras look
    // from.
    markers->GetTransform()->SetLocalPosition({-0.3f, 0.0f, -(outer + 0.02f)});
    // Each end of the band has two nested transforms: moving the outer one can set the height and
    // scaling the inner one the strip's length, and neither disturbs the other.
    GameObject* low = GameObject::Create("CorrectMin", markers->GetTransform());
    GameObject* high = GameObject::Create("CorrectMax", markers->GetTransform());
    GameObject* lowStrip = GameObject::Create("CorrectMinMarker", low->GetTransform());
    GameObject* highStrip = GameObject::Create("CorrectMaxMarker", high->GetTransform());
    GameObject* perfect = GameObject::Create("Perfect", markers->GetTransform());
    jug->correctSpaceMin = low->GetTransform();
    jug->correctSpaceMax = high->GetTransform();
    jug->correctSpaceMinMarker = lowStrip->GetTransform();
    jug->correctSpaceMaxMarker = highStrip->GetTransform();
    jug->perfectSpace = perfect->GetTransform();
    // Both parts of the correct band share one material, lit together.
    engine::MeshRenderer* lowLook = Strip(*lowStrip, 0.0f, kMarkerDim);
    Strip(*highStrip, 1.0f, kMarkerDim)->SetSharedMaterial(lowLook->GetSharedMaterial());
    engine::MeshRenderer* perfectLook = Strip(*perfect, 0.5f, kPerfectDim);
    jug->changeColorTween = Glow(*markers, lowLook->GetSharedMaterial(), kMarkerDim, kMarkerLit);
    jug->changePerfectColorTween = Glow(*markers, perfectLook->GetSharedMaterial(), kPerfectDim, kPerfectLit);
    jug->scaleFactor = 1.0f;
    GameObject* show = GameObject::Create("ShowMarkers", root.GetTransform());
    auto* showMarkers = show->AddComponent<MTweens::MTweenAnimation>();
    auto* grow = show->AddComponent<MTweens::MTweenScale>();
    grow->target = markers->GetTransform();
    grow->startScale = Vector3(0.0f);
    grow->endScale = Vector3(1.0f);
    grow->duration = 0.3f;
    showMarkers->tweensInfos.push_back({0.0f, grow});
    showMarkers->RecalculateDuration();
    jug->shopMarkersAnimation = showMarkers;

    // The pour: the unload clip tilts the body toward +x past the liquid's
    // unloaded angle; the tilt's end and the clip's end both finish it.
    GameObject* tiltObject = GameObject::Create("Tilt", root.GetTransform());
    auto* tilt = tiltObject->AddComponent<MTweens::MTweenRotation>();
    tilt->target = body->GetTransform();
    tilt->startRotation = Vector3(0.0f);
    // A negative turn about z leans the top toward +x, and past 90 degrees the mouth points
    // downward: at -115 it faces 25 degrees below level.
    tilt->endRotation = Vector3(0.0f, 0.0f, -115.0f);
    tilt->duration = 1.8f;
    tilt->easingMethod = MTweens::EasingMethod::EaseInOut;
    tilt->easingType = MTweens::EasingType::Quadratic;
    // The same tween is also given to the AnimationTweenPlayer below: the clip's first event
    // starts it there, while the Blender holds it to learn of its end.
    jug->eventTween = tilt;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->AddParameter(Blender::kUnloadTrigger, engine::AnimatorControllerParameterType::Trigger);
    animator->AddState("Idle", 1.0f, true);
    // Longer than the tilt by 0.6 seconds, so the jug stays tipped before the clip ends.
    animator->AddState("Unload", 2.4f);
    engine::AnimationEvent start;
    start.time = 0.0f;
    start.functionName = AnimationTweenPlayer::kHandlerName;
    animator->AddEvent("Unload", start);
    engine::AnimationEvent finish;
    // Equals the clip's length, so the event lands on its last moment; change both together.
    finish.time = 2.4f;
    finish.functionName = AnimationEventController::kHandlerName;
    finish.stringParameter = Blender::kUnloadFinishEvent;
    animator->AddEvent("Unload", finish);
    engine::AnimatorTransition pour;
    pour.to = "Unload";
    pour.conditions = {{engine::AnimatorConditionMode::If, Blender::kUnloadTrigger, 0.0f}};
    animator->AddTransition(pour);
    jug->animator = animator;
    root.AddComponent<AnimationTweenPlayer>()->tween = tilt;
    jug->animationEventController = root.AddComponent<AnimationEventController>();

    // Anchors: the lip, where it stands once the jug lies on its side, is
    // what meets the receiver's pouring point.
    jug->defaultTransform = Point(root, "Default", Vector3(0.0f));
    jug->objectParentTransform = Point(root, "Pieces", Vector3(0.0f));
    // With the jug on its side the rim is 1.38 - 0.7 = 0.68 beyond the pivot in x, and the glass's
    // lower edge is at 0.7 - 0.63 = 0.07, which gives the anchor (0.68, 0.07, 0).
    jug->unloadTransform =
        Point(root, "Unload", {kInnerHeight + kWall - kPivotHeight, kPivotHeight - outer, 0.0f});
    // The board comes to rest with its front edge sunk a little into the
    // hopper's mouth, so nothing slips back under it.
    jug->unloadContainerTransform =
        Point(root, "UnloadContainer", {0.0f, kInnerHeight + kWall + kHopperHeight + 0.15f, 0.0f});
    // The hopper stays while the jug blends, since pieces still slide down it
    // when the blending stage starts.
    HopperSize hopperSize;
    hopperSize.rim = kInnerHeight + kWall;
    hopperSize.inner = kInnerRadius;
    hopperSize.height = kHopperHeight;
    // Built under the root, so it does not tilt with the body.
    GameObject* hopper = BuildHopper(root, hopperSize);
    jug->tablewareContainerStateInfo = {{TablewareContainerState::Loading, {engine::Ref<GameObject>(hopper)}, {}},
                                        {TablewareContainerState::Default, {engine::Ref<GameObject>(hopper)}, {}}};
    // Away from the cameras, which stand on the -z side.
    jug->removeOffset = Vector3(0.0f, 0.0f, 3.0f);
    jug->removeTranslateSettings.duration = 0.5f;

    jug->objectsDrag = MinMaxFloat(1.0f, 1.5f);
    jug->objectsAngularDrag = MinMaxFloat(1.0f, 2.0f);
    jug->changeDragCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    jug->changeDragDuration = 0.5f;
    jug->blendForce = 200.0f;
    // No motor sounds are authored yet: the delays stand for when they are.
    jug->startBlendAudioInfo = {"", 0.1f, 0.1f};
    jug->stopBlendAudioInfo = {"", 0.05f, 0.0f};
    jug->blendTapticInfo = {HapticKind::Light, 0.1f, 0.25f, 0.05f};
    root.AddComponent<BlenderController>();
}

void BuildStage(GameObject& root) {
    auto* stage = root.AddComponent<BlenderLevelStage>();
    DressStage(*stage);
    GameObject* base = GameObject::Create("MotorBase", root.GetTransform());
    // Takes x and z from the jug's home but stays at y = 0, so its box spans 0 to 0.5 and the
    // jug's floor rests on top.
    base->GetTransform()->SetLocalPosition({kJugHome.x, 0.0f, kJugHome.z});
    AddShape(*base, "Body", engine::MeshShapes::Box({1.3f, kBaseHeight, 1.3f}), palette::kTomatoRed,
             {0.0f, kBaseHeight * 0.5f, 0.0f});
    // The body's front face is at -0.65: the panel lies on it, spanning -0.67 to -0.65, and the
    // button starts inside the panel and sticks out to -0.70.
    AddShape(*base, "Panel", engine::MeshShapes::Box({0.9f, 0.25f, 0.02f}), palette::kCharcoal,
             {0.0f, kBaseHeight * 0.5f, -0.66f});
    AddShape(*base, "Button", engine::MeshShapes::Box({0.16f, 0.16f, 0.04f}), palette::kMint,
             {0.25f, kBaseHeight * 0.5f, -0.68f});
    Wall(*base, "Top", {0.0f, kBaseHeight * 0.5f, 0.0f}, {1.3f, kBaseHeight, 1.3f});

    GameObject* jugObject = GameObject::Create("Blender", root.GetTransform());
    jugObject->GetTransform()->SetLocalPosition(kJugHome);
    BuildJug(*jugObject);
    // BuildJug adds the Blender, so it has to run before this lookup.
    stage->blender = jugObject->GetComponent<Blender>();
    stage->tablewareContainer = stage->blender.Get();
    stage->blenderTransform = StagePoint(root, "BlenderHome", kJugHome);
    stage->translateSettings.duration = 1.2f;
    stage->additionalTranslateTransform = StagePoint(root, "CarryBend", {kStageWidth, 3.5f, 0.0f});
    stage->useBezier = true;
    // From 4 up and 5.5 back, a pitch of 30 degrees meets the jug's axis about 4 - 3.18 = 0.82
    // above its base, near the middle of the glass. The loading pose is higher, further back and
    // steeper, which leaves room for the hopper.
    stage->defaultCameraTransform =
        StagePoint(root, "DefaultCamera", kJugHome + Vector3(0.0f, 4.0f, -5.5f), {30.0f, 0.0f, 0.0f});
    stage->loadingCameraTransform =
        StagePoint(root, "LoadingCamera", kJugHome + Vector3(0.0f, 5.0f, -6.0f), {38.0f, 0.0f, 0.0f});

    GameObject* canvas = OverlayCanvas(root, "Bars");
    stage->ingameProgressBar = StraightTimingBar(*canvas, "TimingBar");
    stage->barsRoot = canvas;
}

}  // namespace

GameObject* AddLiquidLook(GameObject& parent, float radius) {
    GameObject* look = GameObject::Create("LiquidLook", parent.GetTransform());
    // The origin is at the centre of the base and the mesh ends at y = 1, so a vessel has to place
    // the parent on its floor.
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshShapes::Lathe(
        {{0.0f, 0.0f}, {radius, 0.0f}, {radius, 1.0f}, {0.0f, 1.0f}}, 24, "liquid_look"));
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create(engine::kLiquidShader, "liquid"));
    look->AddComponent<Wobble>();
    return look;
}

void RegisterBlenderTemplates() {
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::BlenderStage), BuildStage);
}

void AddBlenderStageUI(GameScreen& screen) {
    AddTimingStageUI<UIBlenderLevelStage>(screen, "UIBlenderLevelStage", "Blend it!",
                                          "Hold, let go in the band");
}

}  // namespace kitchen::content
