/*
 * Builds the drink station in code: a machine with three taps, two pouring liquid and one dropping
 * ice cubes, and the glass that stands before it. RegisterDrinkTemplates ties the cube and the
 * stage to their asset paths; BuildDrinkStage then assembles the machine from the kTaps table,
 * with BuildTap joining a glass place, a button and a spawner into one part. The cube and glass
 * templates are loaded while the stage is built, so they have to be registered by then.
 */
#include "content/drink_templates.h"

#include "content/kitchen_art.h"
#include "content/stage_templates.h"
#include "content/tableware_templates.h"
#include "core/game_screen/game_screen.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "foundation/scene/game_layers.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_position.h"
#include "stations/serving/drink/drink_level_stage.h"
#include "stations/serving/vessels/ui_passive_level_stages.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShapes;
using engine::Vector3;

// In the stage's own coordinates; the taps' x values are relative to the machine, which stands at
// this point.
constexpr float kMiddle = kStageWidth * 0.5f;
// The machine's front face, the nozzles' height and the taps' spacing.
constexpr float kFront = 0.3f;
constexpr float kNozzleHeight = 2.3f;
constexpr float kTapSpacing = 1.6f;

// What differs between taps. The ice flag decides which kind of spawner BuildTap attaches.
struct TapLook {
    DrinkMachinePartType type;
    float x;
    Color button;
    bool ice;
};

// Listed from left to right, and the machine's list of parts keeps this order.
const TapLook kTaps[] = {
    {DrinkMachinePartType::Left, -kTapSpacing, {0.9f, 0.35f, 0.3f, 1.0f}, false},
    {DrinkMachinePartType::Center, 0.0f, {0.95f, 0.7f, 0.2f, 1.0f}, false},
    {DrinkMachinePartType::Right, kTapSpacing, {0.45f, 0.75f, 0.95f, 1.0f}, true},
};

GameObject* Child(GameObject& parent, const std::string& name, const Vector3& local = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

// Mesh and collider share one size, so cubes pile up as they look. At 0.14 a cube is narrower than
// the spout's 0.2.
void BuildIceCube(GameObject& root) {
    constexpr float size = 0.14f;
    AddShape(root, "Cube", MeshShapes::Box(Vector3(size), "ice_cube"), Color(0.85f, 0.95f, 1.0f, 0.7f), Vector3(0.0f));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.02f);
    root.AddComponent<engine::BoxCollider>()->SetSize(Vector3(size));
}

// A button on the machine's front that sinks in when pressed.
DrinkMachineButton* BuildButton(GameObject& tap, const Color& color) {
    GameObject* go = Child(tap, "Button", {0.0f, 1.5f, -kFront - 0.06f});
    auto* button = go->AddComponent<DrinkMachineButton>();
    GameObject* cap = AddShape(*go, "Cap", MeshShapes::Box({0.55f, 0.4f, 0.12f}, "drink_button"), color, Vector3(0.0f));
    // The collider and its layer are on the cap, while the button component is on the parent and
    // refers to the collider. The tween moves the cap, so the pressed area sinks along with the
    // picture.
    cap->SetLayer(engine::LayerMask::NameToLayer(GameLayers::OBSTACLE));
    auto* collider = cap->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.55f, 0.4f, 0.12f});
    button->buttonCollider = collider;
    auto* sink = go->AddComponent<MTweens::MTweenPosition>();
    sink->target = cap->GetTransform();
    sink->space = MTweens::Space::Local;
    sink->startPosition = Vector3(0.0f);
    // Half of the cap's 0.12 depth, towards the machine, so a pressed button still stands out. The
    // start matches the position the cap was created at, which avoids a jump on the first press.
    sink->endPosition = Vector3(0.0f, 0.0f, 0.06f);
    sink->duration = 0.1f;
    auto* press = go->AddComponent<MTweens::MTweenAnimation>();
    press->tweensInfos.push_back({0.0f, sink});
    press->RecalculateDuration();
    button->clickAnimation = press;
    return button;
}

engine::ParticleSystem* BuildStream(GameObject& nozzle) {
    GameObject* go = Child(nozzle, "Stream");
    // Particles leave along the object's forward axis; the quarter turn points it downwards.
    go->GetTransform()->SetLocalRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
    auto* stream = go->AddComponent<engine::ParticleSystem>();
    stream->main.playOnAwake = false;
    // With a speed of 4 to 5, a particle travels between 0.3 * 4 = 1.2 and 0.4 * 5 = 2.0 by its
    // own speed, less than the nozzle's height of 2.3. At 60 per second no more than about 24 are
    // alive at once.
    stream->main.startLifetime = engine::ParticleRange(0.3f, 0.4f);
    stream->main.startSpeed = engine::ParticleRange(4.0f, 5.0f);
    stream->main.startSize = engine::ParticleRange(0.08f, 0.12f);
    stream->emission.rateOverTime = 60.0f;
    stream->shape.radius = 0.04f;
    stream->shape.angle = 2.0f;
    go->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
        engine::Material::Create("Standard", "drink_stream"));
    return stream;
}

DrinkMachinePart* BuildTap(GameObject& machine, const TapLook& look) {
    GameObject* tap = Child(machine, std::string("Tap") + EnumToString(look.type), {look.x, 0.0f, 0.0f});
    auto* part = tap->AddComponent<DrinkMachinePart>();
    part->drinkMachinePartType = look.type;
    // The glass stands under the nozzle, in front of the machine.
    part->glassTransform = Child(*tap, "GlassPlace", {0.0f, 0.0f, -kFront - 0.55f})->GetTransform();
    part->drinkMachineButton = BuildButton(*tap, look.button);
    // Has the same x and z as the glass place, so whatever leaves the nozzle falls straight into
    // the glass. Move the two together.
    GameObject* nozzle = Child(*tap, "Nozzle", {0.0f, kNozzleHeight, -kFront - 0.55f});
    // The spout reaches from 0.05 below the nozzle's origin to 0.25 above it, so liquid and cubes
    // emerge from inside its mouth.
    AddShape(*nozzle, "Spout", MeshShapes::Box({0.2f, 0.3f, 0.2f}, "drink_nozzle"), palette::kSteel, {0.0f, 0.1f, 0.0f});
    // The arm's underside, at 2.52, dips into the spout's top at 2.55, so no gap shows between
    // them.
    AddShape(*tap, "Arm", MeshShapes::Box({0.24f, 0.16f, 0.6f}, "drink_arm"), palette::kSteel,
             {0.0f, kNozzleHeight + 0.3f, -kFront - 0.3f});
    // Both spawners go into the same field of the part, so the machine can treat the taps alike.
    // Cubes appear at the nozzle's transform, while the liquid is a particle stream built under
    // it.
    if (look.ice) {
        auto* ice = tap->AddComponent<DrinkMachineIceCubesSpawner>();
        ice->iceBlockTemplate = engine::Assets::Load<GameObject>(kIceCubePath);
        ice->spawnTransform = nozzle->GetTransform();
        part->drinkMachineSpawner = ice;
    } else {
        auto* liquid = tap->AddComponent<DrinkMachineLiquidSpawner>();
        liquid->effect = BuildStream(*nozzle);
        part->drinkMachineSpawner = liquid;
    }
    return part;
}

void BuildDrinkStage(GameObject& root) {
    auto* stage = root.AddComponent<DrinkLevelStage>();
    DressStage(*stage);
    GameObject* machineObject = Child(root, "DrinkMachine", {kMiddle, 0.0f, 1.0f});
    auto* machine = machineObject->AddComponent<DrinkMachine>();
    // Three spacings plus 0.6 give a width of 5.4, or 2.7 to each side, enough for the outer taps
    // at 1.6. The height of 3 is centred at 1.5, so the body stands on the ground.
    AddShape(*machineObject, "Body", MeshShapes::Box({3 * kTapSpacing + 0.6f, 3.0f, 1.0f}, "drink_machine"),
             Color(0.85f, 0.3f, 0.35f, 1.0f), {0.0f, 1.5f, kFront + 0.2f});
    AddShape(*machineObject, "Drip", MeshShapes::Box({3 * kTapSpacing + 0.6f, 0.05f, 1.2f}, "drink_drip"),
             palette::kSteel, {0.0f, 0.025f, -kFront - 0.55f});
    for (const TapLook& look : kTaps) machine->drinkMachineParts.emplace_back(BuildTap(*machineObject, look));
    stage->drinkMachine = machine;

    GameObject* glassObject =
        engine::Instantiate(engine::Assets::Load<GameObject>(kDrinkMachineGlassPath), root.GetTransform());
    // Without a glass the stage is still built, and its two glass fields are simply not set here.
    // Otherwise the one glass is also the stage's tableware container.
    if (glassObject) {
        glassObject->GetTransform()->SetLocalPosition({kMiddle, 0.05f, -1.4f});
        stage->drinkMachineGlass = glassObject->GetComponent<DrinkMachineGlass>();
        stage->tablewareContainer = stage->drinkMachineGlass.Get();
    }
    // Repeats the position given to the glass above, so the glass starts out at its home; change
    // both together.
    stage->drinkMachineGlassTransform = StagePoint(root, "GlassHome", {kMiddle, 0.05f, -1.4f});
    stage->additionalTranslateTransform = StagePoint(root, "CarryBend", {kStageWidth, 2.5f, -0.5f});
    stage->useBezier = true;
    stage->translateSettings.duration = 1.2f;
}

}  // namespace

// The ice tap loads the cube by the same path while a stage is being built, so neither
// registration can be dropped alone.
void RegisterDrinkTemplates() {
    engine::Assets::RegisterTemplate(kIceCubePath, BuildIceCube);
    engine::Assets::RegisterTemplate(StagePath(LevelStageType::Drink), BuildDrinkStage);
}

// The overlay has to be added to the screen's list as well as parented to it; being a child does
// not put it there.
void AddDrinkStageUI(GameScreen& screen) {
    GameObject* go = GameObject::Create("UIDrinkLevelStage", screen.GetTransform());
    screen.uiLevelStages.emplace_back(go->AddComponent<UIDrinkLevelStage>());
}

}  // namespace kitchen::content
